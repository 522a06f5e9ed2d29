import QtQuick
import QtQuick.Layouts
import Ledger.Engine

Receipt {
    iconKey: "icon_diamond"
    amount: panel.textGet
}
