import QtQuick

View {
    implicitHeight: 160

    Card {
        anchors.fill: parent
        color: panel.btn.checked && !area.down ? Theme.card : Theme.well

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 8; part: panel.bg; size: 110 }
        Tag {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 124
            width: 92
            part: panel.txName
            colour: panel.btn.checked ? Theme.jade : Theme.muted
        }
        TapArea { id: area; part: panel.btn }
    }
}
