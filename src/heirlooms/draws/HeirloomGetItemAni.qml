import QtQuick

// The box trembles, opens and sinks, and the heirloom rises out of its light.
View {
    readonly property real tremble: Math.min(1, panel.ani.value / 0.4)
    readonly property real rise: Math.max(0, Math.min(1, (panel.ani.value - 0.4) / 0.2))

    Scrim { color: Theme.alpha(Theme.ink, 0.94) }
    Picture { anchors.centerIn: sheet; key: "heirloom_rays"; size: 760; opacity: 0.5 * rise }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 110 + 250 * rise
        part: panel.box
        size: 220
        scale: 1 - 0.35 * rise
        rotation: tremble < 1 ? 7 * tremble * Math.sin(tremble * 30) : 0
    }
    Card {
        id: sheet

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -70 * rise
        width: 440
        height: heirloom.height + 48
        scale: rise
        border.color: Theme.gold
        border.width: 3

        Slot { id: heirloom; anchors.centerIn: parent; part: panel.card }
    }
    ActionButton { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 130; width: 260; part: panel.btnClose; labelKey: "tx_heirloom_take" }
    ActionButton { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 130; width: 260; part: panel.btnSkip; labelKey: "tx_heirloom_skip"; colour: Theme.slate }
}
