import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    // A part of the poem; when it is the missing one, a line to write on.
    component Verse: Item {
        id: verse

        property alias part: words.part
        property alias ink: words.ink
        property bool blank
        property bool heading: false

        Layout.fillWidth: true
        implicitHeight: 54

        Label {
            id: words

            anchors.centerIn: parent
            anchors.horizontalCenterOffset: verse.blank && !verse.heading ? 130 : 0
            size: Theme.textTitle
            font.letterSpacing: 4
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            visible: verse.blank
            width: verse.heading ? 110 : 220
            height: 3
            color: Theme.cinnabar
        }
    }

    titleKey: "tx_poetry_question"

    Section {
        spacing: 0

        Verse { part: view.panel.textTopic; blank: view.panel.blankTopic.shown; heading: true; ink: Theme.goldDark }
        Verse { part: view.panel.textOne; blank: view.panel.blankOne.shown }
        Verse { part: view.panel.textTow; blank: view.panel.blankTow.shown }
    }
    Rows { Layout.fillWidth: true; Layout.preferredHeight: contentHeight; part: view.panel.options }
    Paragraph { key: "tx_poetry_leaveNote"; size: Theme.textSmall; ink: Theme.muted }
}
