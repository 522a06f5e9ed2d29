import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// A tab of the game scene's bottom bar: a picture over a word, lit while its page is open.
Rectangle {
    id: tab

    required property Part part
    required property Part redPoint
    property string iconKey
    property string picture: Stage.picture(iconKey)
    property alias labelKey: label.key

    Layout.fillWidth: true
    Layout.fillHeight: true
    visible: part.shown
    color: part.checked || area.down ? Theme.inkLight : Theme.ink

    Rectangle { width: parent.width; height: 4; visible: tab.part.checked; color: Theme.goldLight }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        path: tab.picture
        size: 50
        scale: tab.part.value // the chosen tab's is larger

        Behavior on scale { NumberAnimation { duration: Theme.motion; easing.type: Easing.OutBack } }
        RedPoint { x: parent.width - 6; part: tab.redPoint }
    }
    Label {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        y: 62
        size: Theme.textBody - 1
        ink: tab.part.checked ? Theme.goldLight : tab.part.enabled ? Theme.paper : Theme.muted
    }
    TapArea { id: area; part: tab.part }
}
