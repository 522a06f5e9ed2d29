import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_heirloom_tasteAfterTitle"

    Slot { Layout.fillWidth: true; part: view.panel.card }
    Paragraph { part: view.panel.txContent }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_ok" }
}
