import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_salt_deal"
    actions: [
        ActionButton { part: panel.buyButton; labelKey: "tx_salt_buy" },
        ActionButton { part: panel.saleButton; labelKey: "tx_salt_sell" }
    ]

    Picture { key: "salt_field_owned"; Layout.preferredWidth: 176; Layout.preferredHeight: 110 }
    Paragraph { part: panel.HintText }
}
