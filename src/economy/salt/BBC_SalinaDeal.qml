import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_salt_deal"
    actions: [
        ActionButton { part: view.panel.buyButton; labelKey: "tx_salt_buy" },
        ActionButton { part: view.panel.saleButton; labelKey: "tx_salt_sell" }
    ]

    Picture { key: "salt_field_owned"; Layout.preferredWidth: 176; Layout.preferredHeight: 110 }
    Paragraph { part: view.panel.HintText }
}
