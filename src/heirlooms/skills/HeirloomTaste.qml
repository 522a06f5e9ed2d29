import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_heirloom_tasteTitle"

    Slot { Layout.fillWidth: true; part: panel.card }
    Paragraph { part: panel.txContent }

    actions: [
        ActionButton { part: panel.btnCancel; labelKey: "tx_heirloom_tasteDecline"; colour: Theme.muted },
        ActionButton { part: panel.btnChoose; labelKey: "tx_heirloom_tasteTake" }
    ]
}
