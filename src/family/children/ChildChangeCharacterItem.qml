import QtQuick

View {
    implicitHeight: 84

    ActionButton {
        id: card

        anchors.fill: parent
        part: panel.btn
        textSize: Theme.textTitle
        transform: Scale { origin.x: card.width / 2; xScale: Math.abs(Math.cos(2 * Math.PI * panel.ani.value)) }
    }
}
