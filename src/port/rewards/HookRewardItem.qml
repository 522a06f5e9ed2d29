import QtQuick
import QtQuick.Layouts

// One reward: claimed, claimable, next or still far off.
RowCard {
    id: view

    chosen: panel.highlight.shown

    Thumbnail { part: view.panel.icon; color: view.panel.getReward_btn.shown ? Theme.goldLight : Theme.well }
    ColumnLayout {
        spacing: 4

        RowLayout {
            Label { part: view.panel.txName; size: Theme.textLarge }
            Tag { part: view.panel.txLevel; colour: view.panel.notReach.shown ? Theme.muted : Theme.jade }
        }
        Paragraph { part: view.panel.txDesc; size: Theme.textSmall; horizontalAlignment: Text.AlignLeft }
    }
    Item {
        implicitWidth: 104
        implicitHeight: 58

        ActionButton { anchors.fill: parent; part: view.panel.getReward_btn; labelKey: "tx_ui_claim" }
        Picture { anchors.centerIn: parent; visible: view.panel.notReach.shown; key: "icon_lock"; size: 40 }
        Label { anchors.centerIn: parent; visible: view.panel.hasGet.shown; key: "tx_port_claimed"; ink: Theme.jade }
    }
}
