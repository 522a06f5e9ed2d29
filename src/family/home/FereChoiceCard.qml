import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// One of the two portraits of a choice.
Card {
    id: card

    required property Part part

    Layout.preferredWidth: 1
    implicitHeight: 286
    chosen: part.checked
    color: chosen ? Theme.card : Theme.paper

    FerePortrait { anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 216; part: card.part }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        text: card.part.text
        size: Theme.textLarge
        ink: card.chosen ? Theme.cinnabar : Theme.ink
    }
    Picture { x: parent.width - 44; y: 8; visible: card.chosen; key: "fere_heart"; size: 36 }
    TapArea { part: card.part }
}
