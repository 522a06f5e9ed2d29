import QtQuick
import QtQuick.Layouts

RowCard {
    id: view

    chosen: panel.Btn_Get.shown
    implicitHeight: 112

    Medal { icon: view.panel.Img_Head; size: 88 }
    // The cord from the medal of the row above to this one's, across the gap between the rows.
    Picture {
        parent: view
        x: 8 + 44 - size / 2
        y: -29
        visible: view.panel.Img_Tether.shown
        key: "honour_tether"
        size: 47
    }
    ColumnLayout {
        spacing: 5

        RowLayout {
            Label { Layout.fillWidth: true; part: view.panel.Text_Name; size: Theme.textLarge - 1 }
            Amount { part: view.panel.Img_Award; iconKey: "icon_talent"; ink: Theme.goldDark }
        }
        Label { Layout.fillWidth: true; part: view.panel.Text_Msg; size: Theme.textSmall; ink: Theme.muted }
        Bar { part: view.panel.Slider_Schedule }
    }
    Item {
        implicitWidth: 84
        implicitHeight: 58

        ActionButton { anchors.fill: parent; part: view.panel.Btn_Get; labelKey: "tx_ui_claim" }
        Label { anchors.centerIn: parent; part: view.panel.Text_NotReach }
    }
}
