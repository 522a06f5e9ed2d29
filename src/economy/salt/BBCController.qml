import QtQuick

View {
    id: view

    Slot { anchors.fill: parent; anchors.margins: Theme.margin; anchors.topMargin: Theme.gap; part: view.panel.m_SalinaCtrl }
    RoundButton {
        x: parent.width - width - Theme.margin
        y: Theme.gap
        part: view.panel.introduce_btn
        iconKey: "icon_help"
        scale: visible ? 1 : 0.4
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack } }
    }

    // The opening: a sheet rolls off to the right on its rod, uncovering the market.
    Item {
        readonly property real rolled: 1 - Math.pow(1 - view.panel.ani.value, 2)

        anchors.fill: parent
        visible: view.panel.bbcAni.shown
        clip: true

        Rectangle {
            x: parent.rolled * parent.width
            width: parent.width
            height: parent.height
            color: Theme.paper

            Rectangle { x: -6; width: 16; height: parent.height; radius: 8; color: Theme.ink }
            Rectangle { x: -2; width: 4; height: parent.height; color: Theme.inkLight }
        }
    }
}
