import QtQuick
import QtQuick.Layouts

// What a talent does, and the price of its next level.
GameDialog {
    id: view

    title: panel.txName.text

    Thumbnail { part: view.panel.icon; size: 140; round: true }
    Tag { Layout.alignment: Qt.AlignCenter; part: view.panel.txLevel }
    Paragraph { part: view.panel.txIntroduce }
    Paragraph { part: view.panel.txLocked; ink: Theme.cinnabar }
    RowLayout {
        Layout.alignment: Qt.AlignCenter
        visible: view.panel.objTxCost.shown
        spacing: Theme.gap

        Label { key: "tx_talent_cost"; ink: Theme.muted }
        Amount { part: view.panel.txCost; iconKey: "icon_talent"; size: Theme.textLarge }
    }

    actions: [
        ActionButton { part: view.panel.btnUpGrade; visible: view.panel.objTxCost.shown; labelKey: "tx_talent_upgrade" },
        ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_ok"; colour: Theme.slate }
    ]
}
