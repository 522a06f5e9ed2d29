import QtQuick

StoreItem {
    currencyKey: "icon_diamond"
    bonus: panel.Text_FirstCharge.shown ? Theme.word("tx_store_firstBonus") + "<br>" + panel.Text_FirstCharge.text : ""
    buttonKey: "tx_store_take"
}
