import QtQuick
import QtQuick.Layouts

// A sum of port money, large, under the ship that brought it.
ColumnLayout {
    property alias part: amount.part

    Layout.alignment: Qt.AlignHCenter

    Thumbnail { key: "port_ship_4"; size: 150; round: true; color: Theme.water }
    Amount { id: amount; iconKey: "port_money"; size: Theme.textHuge; ink: Theme.goldDark }
}
