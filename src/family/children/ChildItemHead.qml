import QtQuick
import QtQuick.Layouts

View {
    implicitHeight: head.height + (detail.visible ? detail.height + 4 : 0)

    Card {
        id: head

        width: parent.width
        height: 84
        chosen: panel.content.shown

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 14
            spacing: 12

            Thumbnail { part: panel.icon; size: 68 }
            Label { Layout.maximumWidth: 150; part: panel.txName; size: Theme.textLarge }
            Label { Layout.fillWidth: true; text: panel.txSex.text + " " + panel.txAge.text; size: Theme.textSmall; ink: Theme.muted }
            Tag { part: panel.txState }
            Picture { key: "icon_back"; size: 24; tint: String(Theme.muted); rotation: head.chosen ? 90 : -90 }
        }
        TapArea { part: panel.btn }
    }
    Slot { id: detail; y: head.height + 4; width: parent.width; part: panel.content }
}
