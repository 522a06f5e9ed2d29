import QtQuick

View {
    id: root

    readonly property bool leaving: panel.ani.state === "AssetLvFly"
    readonly property real flown: leaving ? panel.ani.value * panel.ani.value : 0

    GameDialog {
        anchors.fill: parent
        part: root.part
        opacity: root.leaving ? Math.max(0, 1 - 3 * panel.ani.value) : 1
        titleKey: "tx_game_assetLvTitle"
        actions: ActionButton { part: root.panel.btnHide; labelKey: "tx_game_assetLvTake" }

        Picture { part: root.panel.icon; size: 180; opacity: root.leaving ? 0 : 1; scale: 0.6 + 0.4 * Math.sqrt(root.panel.ani.value) }
        Paragraph { part: root.panel.txContent; horizontalAlignment: Text.AlignHCenter }
    }

    // The badge on its way to the top bar.
    Picture {
        x: (1 - root.flown) * (root.width / 2) + root.flown * (root.width - 37) - width / 2
        y: (1 - root.flown) * (root.height / 2 - 60) + root.flown * 92 - height / 2
        visible: root.leaving
        path: root.panel.icon.picture
        size: 180
        scale: 1 - 0.7 * root.flown
    }
}
