import QtQuick

View {
    id: view

    implicitHeight: 66

    ActionButton {
        anchors.fill: parent
        part: view.panel.btn
        note: view.panel.txCost.text
        textSize: Theme.textBody
        colour: part.checked ? Theme.jade : Theme.muted
        iconKey: part.checked ? "icon_check" : ""
    }
}
