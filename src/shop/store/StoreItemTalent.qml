import QtQuick
import QtQuick.Layouts
import Ledger.Engine

StoreItem {
    currencyKey: "icon_talent"
    bonus: panel.txExGet.text
}
