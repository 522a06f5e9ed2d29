import QtQuick
import QtQuick.Layouts
import Ledger.Engine

Receipt {
    icon: panel.imgIcon
    amount: panel.textValue
}
