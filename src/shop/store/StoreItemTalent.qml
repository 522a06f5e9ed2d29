import QtQuick

StoreItem {
    currencyKey: "icon_talent"
    bonus: panel.txExGet.text
}
