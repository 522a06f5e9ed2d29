import QtQuick

View {
    id: view

    // Two rows of branches fill a tall screen's page.
    implicitHeight: 160 + 50 * Theme.tall

    Card {
        anchors.fill: parent
        color: view.panel.btn.checked && !area.down ? Theme.card : Theme.well

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 8; part: view.panel.bg; size: 110 + 36 * Theme.tall }
        Tag {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 124 + 44 * Theme.tall
            width: 92
            part: view.panel.txName
            colour: view.panel.btn.checked ? Theme.jade : Theme.muted
        }
        TapArea { id: area; part: view.panel.btn }
    }
}
