import QtQuick

View {
    implicitHeight: 66

    ActionButton {
        anchors.fill: parent
        part: panel.btn
        note: panel.txCost.text
        textSize: Theme.textBody
        colour: part.checked ? Theme.jade : Theme.muted
        iconKey: part.checked ? "icon_check" : ""
    }
}
