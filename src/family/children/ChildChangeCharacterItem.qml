import QtQuick

View {
    id: view

    implicitHeight: 84

    ActionButton {
        id: card

        anchors.fill: parent
        part: view.panel.btn
        textSize: Theme.textTitle
        transform: Scale { origin.x: card.width / 2; xScale: Math.abs(Math.cos(2 * Math.PI * view.panel.ani.value)) }
    }
}
