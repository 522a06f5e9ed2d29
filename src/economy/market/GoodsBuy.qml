import QtQuick
import QtQuick.Layouts

// How many units to buy, and what they cost.
GameDialog {
    title: panel.item_name.text

    Thumbnail { part: panel.item_Sprite; size: 140; round: true }
    Paragraph { part: panel.txPrice; size: Theme.textLarge }
    Slot { Layout.fillWidth: true; part: panel.amount }
    Paragraph { part: panel.hint_UI; size: Theme.textSmall }
    Section {
        Amount { part: panel.txCost }
    }

    actions: ActionButton { part: panel.buy_Btn; labelKey: "tx_ui_buy"; colour: Theme.jade }
}
