import QtQuick
import QtQuick.Layouts

// How many units to sell, and what they bring.
GameDialog {
    title: panel.item_name.text

    Thumbnail { part: panel.item_Sprite; size: 140; round: true }
    Paragraph { part: panel.txPrice; size: Theme.textLarge }
    Paragraph { part: panel.txPaid; ink: Theme.muted }
    Paragraph { visible: panel.cantSeal.shown; key: "tx_pack_cannotSell" }
    Slot { Layout.fillWidth: true; part: panel.amount }
    Section {
        visible: panel.canSeal.shown

        Amount { part: panel.hintTotal_UI }
        Paragraph { part: panel.hint_UI }
    }

    actions: ActionButton { part: panel.seal_Btn; labelKey: "tx_ui_sell" }
}
