import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_heirloom_tasteTitle"

    Slot { Layout.fillWidth: true; part: view.panel.card }
    Paragraph { part: view.panel.txContent }

    actions: [
        ActionButton { part: view.panel.btnCancel; labelKey: "tx_heirloom_tasteDecline"; colour: Theme.muted },
        ActionButton { part: view.panel.btnChoose; labelKey: "tx_heirloom_tasteTake" }
    ]
}
