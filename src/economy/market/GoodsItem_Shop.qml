import QtQuick
import QtQuick.Layouts

// A good on the market: picture, name, price band and price. The whole row buys.
RowCard {
    id: row

    tapPart: panel.btn

    Thumbnail { part: row.panel.icon; size: Math.min(104, row.height - 16) }
    Column {
        spacing: 3

        Label { part: row.panel.txName; size: Theme.textLarge }
        Label { part: row.panel.txBand; size: Theme.textSmall }
    }
    Label {
        Layout.fillWidth: true
        part: row.panel.txMoney
        size: Theme.textLarge
        horizontalAlignment: Text.AlignRight
    }
    ActionButton { implicitHeight: 54; part: row.panel.btn; labelKey: "tx_ui_buy"; colour: Theme.jade }
}
