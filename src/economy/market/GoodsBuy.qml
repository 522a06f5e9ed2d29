import QtQuick
import QtQuick.Layouts

// How many units to buy, and what they cost.
GameDialog {
    id: view

    title: panel.item_name.text

    Thumbnail { part: view.panel.item_Sprite; size: 140; round: true }
    Paragraph { part: view.panel.txPrice; size: Theme.textLarge }
    Slot { Layout.fillWidth: true; part: view.panel.amount }
    Paragraph { part: view.panel.hint_UI; size: Theme.textSmall }
    Section {
        Amount { part: view.panel.txCost }
    }

    actions: ActionButton { part: view.panel.buy_Btn; labelKey: "tx_ui_buy"; colour: Theme.jade }
}
