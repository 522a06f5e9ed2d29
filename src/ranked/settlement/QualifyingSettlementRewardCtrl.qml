import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_settlement_box"
    actions: [
        ActionButton { part: view.panel.btnOpen; labelKey: "tx_settlement_open" },
        ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_claim" }
    ]

    Paragraph { part: view.panel.txContent }
    Picture { part: view.panel.imgBox; size: 256 }
    Slot { Layout.alignment: Qt.AlignHCenter; part: view.panel.prize }
}
