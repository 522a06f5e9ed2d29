import QtQuick
import QtQuick.Layouts

RowCard {
    chosen: panel.Btn_Get.shown
    implicitHeight: 112

    Medal { icon: panel.Img_Head; size: 88 }
    ColumnLayout {
        spacing: 5

        RowLayout {
            Label { Layout.fillWidth: true; part: panel.Text_Name; size: Theme.textLarge - 1 }
            Amount { part: panel.Img_Award; iconKey: "icon_talent"; ink: Theme.goldDark }
        }
        Label { Layout.fillWidth: true; part: panel.Text_Msg; size: Theme.textSmall; ink: Theme.muted }
        Bar { part: panel.Slider_Schedule }
    }
    Item {
        implicitWidth: 84
        implicitHeight: 58

        ActionButton { anchors.fill: parent; part: panel.Btn_Get; labelKey: "tx_ui_claim" }
        Label { anchors.centerIn: parent; part: panel.Text_NotReach }
    }
}
