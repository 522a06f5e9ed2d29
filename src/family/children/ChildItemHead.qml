import QtQuick
import QtQuick.Layouts

View {
    id: view

    implicitHeight: head.height + (detail.visible ? detail.height + 4 : 0)

    Card {
        id: head

        width: parent.width
        height: 84
        chosen: view.panel.content.shown

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 14
            spacing: 12

            Thumbnail { part: view.panel.icon; size: 68 }
            Label { Layout.maximumWidth: 150; part: view.panel.txName; size: Theme.textLarge }
            Label { Layout.fillWidth: true; text: view.panel.txSex.text + " " + view.panel.txAge.text; size: Theme.textSmall; ink: Theme.muted }
            Tag { part: view.panel.txState }
            Picture { key: "icon_back"; size: 24; tint: String(Theme.muted); rotation: head.chosen ? 90 : -90 }
        }
        TapArea { part: view.panel.btn }
    }
    Slot { id: detail; y: head.height + 4; width: parent.width; part: view.panel.content }
}
