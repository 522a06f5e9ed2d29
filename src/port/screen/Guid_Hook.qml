import QtQuick
import QtQuick.Layouts

// The old boatman's advice, over whatever he points at.
View {
    Spotlight {}

    Card {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
        width: 470
        height: words.implicitHeight + 40
        border.color: Theme.ink
        border.width: 3

        ColumnLayout {
            id: words

            anchors.fill: parent
            anchors.margins: 20
            spacing: 14

            RowLayout {
                spacing: 14

                Thumbnail { key: "port_boatman"; size: 104; round: true; color: Theme.water }
                Paragraph { part: panel.txStep }
            }
            ActionButton { implicitWidth: 200; part: panel.btnNext; labelKey: "tx_port_setSail" }
        }
    }
}
