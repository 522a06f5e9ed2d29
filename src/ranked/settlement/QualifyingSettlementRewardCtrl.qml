import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_settlement_box"
    actions: [
        ActionButton { part: panel.btnOpen; labelKey: "tx_settlement_open" },
        ActionButton { part: panel.btnOK; labelKey: "tx_ui_claim" }
    ]

    Paragraph { part: panel.txContent }
    Picture { part: panel.imgBox; size: 256 }
    Slot { Layout.alignment: Qt.AlignHCenter; part: panel.prize }
}
