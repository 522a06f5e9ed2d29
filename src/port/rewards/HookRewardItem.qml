import QtQuick
import QtQuick.Layouts

// One reward: claimed, claimable, next or still far off.
RowCard {
    chosen: panel.highlight.shown

    Thumbnail { part: panel.icon; color: panel.getReward_btn.shown ? Theme.goldLight : Theme.well }
    ColumnLayout {
        spacing: 4

        RowLayout {
            Label { part: panel.txName; size: Theme.textLarge }
            Tag { part: panel.txLevel; colour: panel.notReach.shown ? Theme.muted : Theme.jade }
        }
        Paragraph { part: panel.txDesc; size: Theme.textSmall; horizontalAlignment: Text.AlignLeft }
    }
    Item {
        implicitWidth: 104
        implicitHeight: 58

        ActionButton { anchors.fill: parent; part: panel.getReward_btn; labelKey: "tx_ui_claim" }
        Picture { anchors.centerIn: parent; visible: panel.notReach.shown; key: "icon_lock"; size: 40 }
        Label { anchors.centerIn: parent; visible: panel.hasGet.shown; key: "tx_port_claimed"; ink: Theme.jade }
    }
}
