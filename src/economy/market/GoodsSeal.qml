import QtQuick
import QtQuick.Layouts

// How many units to sell, and what they bring.
GameDialog {
    id: view

    title: panel.item_name.text

    Thumbnail { part: view.panel.item_Sprite; size: 140; round: true }
    Paragraph { part: view.panel.txPrice; size: Theme.textLarge }
    Paragraph { part: view.panel.txPaid; ink: Theme.muted }
    Paragraph { visible: view.panel.cantSeal.shown; key: "tx_pack_cannotSell" }
    Slot { Layout.fillWidth: true; part: view.panel.amount }
    Section {
        visible: view.panel.canSeal.shown

        Amount { part: view.panel.hintTotal_UI }
        Paragraph { part: view.panel.hint_UI }
    }

    actions: ActionButton { part: view.panel.seal_Btn; labelKey: "tx_ui_sell" }
}
