import QtQuick
import QtQuick.Layouts

// A card on a shelf of the shop. `bonus` follows the amount; the button shows the price unless given a word.
View {
    id: item

    required property string currencyKey
    property string bonus
    property string buttonKey

    // Three rows of cards fill a tall screen's shelf.
    implicitHeight: 224 + 76 * Theme.tall

    Card { anchors.fill: parent }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6

        Label { Layout.alignment: Qt.AlignHCenter; part: item.panel.txName }
        RowLayout {
            spacing: 6

            Thumbnail { part: item.panel.icon; size: 108 + 12 * Theme.tall }
            ColumnLayout {
                spacing: 2

                Amount { part: item.panel.txGet; iconKey: item.currencyKey; size: Theme.textLarge }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: item.bonus
                    size: Theme.textSmall + 1
                    ink: Theme.cinnabar
                }
            }
        }
        ActionButton {
            Layout.fillWidth: true
            implicitHeight: 54
            part: item.panel.btnChoose
            label: item.buttonKey === "" ? item.panel.txCost.text : Theme.word(item.buttonKey)
            iconKey: item.buttonKey === "" ? "icon_diamond" : ""
            colour: Theme.jade
        }
    }
}
