import QtQuick
import QtQuick.Layouts

// What a talent does, and the price of its next level.
GameDialog {
    title: panel.txName.text

    Thumbnail { part: panel.icon; size: 140; round: true }
    Tag { Layout.alignment: Qt.AlignCenter; part: panel.txLevel }
    Paragraph { part: panel.txIntroduce }
    Paragraph { part: panel.txLocked; ink: Theme.cinnabar }
    RowLayout {
        Layout.alignment: Qt.AlignCenter
        visible: panel.objTxCost.shown
        spacing: Theme.gap

        Label { key: "tx_talent_cost"; ink: Theme.muted }
        Amount { part: panel.txCost; iconKey: "icon_talent"; size: Theme.textLarge }
    }

    actions: [
        ActionButton { part: panel.btnUpGrade; visible: panel.objTxCost.shown; labelKey: "tx_talent_upgrade" },
        ActionButton { part: panel.btnOK; labelKey: "tx_ui_ok"; colour: Theme.slate }
    ]
}
