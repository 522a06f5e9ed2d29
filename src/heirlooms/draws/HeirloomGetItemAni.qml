import QtQuick

// The box trembles, opens and sinks, and the heirloom rises out of its light.
View {
    id: view

    readonly property real tremble: Math.min(1, panel.ani.value / 0.4)
    readonly property real rise: Math.max(0, Math.min(1, (panel.ani.value - 0.4) / 0.2))

    Scrim { color: Theme.alpha(Theme.ink, 0.94) }
    Picture { anchors.centerIn: sheet; key: "heirloom_rays"; size: 760; opacity: 0.5 * view.rise }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 110 + 250 * view.rise
        part: view.panel.box
        size: 220
        scale: 1 - 0.35 * view.rise
        rotation: view.tremble < 1 ? 7 * view.tremble * Math.sin(view.tremble * 30) : 0
    }
    Card {
        id: sheet

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -70 * view.rise
        width: 440
        height: heirloom.height + 48
        scale: view.rise
        border.color: Theme.gold
        border.width: 3

        Slot { id: heirloom; anchors.centerIn: parent; part: view.panel.card }
    }
    ActionButton { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 130; width: 260; part: view.panel.btnClose; labelKey: "tx_heirloom_take" }
    ActionButton { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 130; width: 260; part: view.panel.btnSkip; labelKey: "tx_heirloom_skip"; colour: Theme.slate }
}
