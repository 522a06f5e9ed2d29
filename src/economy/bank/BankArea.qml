import QtQuick

View {
    id: view

    implicitHeight: 160

    Card {
        anchors.fill: parent
        color: view.panel.btn.checked && !area.down ? Theme.card : Theme.well

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 8; part: view.panel.bg; size: 110 }
        Tag {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 124
            width: 92
            part: view.panel.txName
            colour: view.panel.btn.checked ? Theme.jade : Theme.muted
        }
        TapArea { id: area; part: view.panel.btn }
    }
}
