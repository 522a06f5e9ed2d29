import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// The root of a popup's view: a framed card with a title, its content stacked, and a row of `actions` at the foot.
// A part named btnClose gets the cross in the corner unless `closePart` says otherwise.
View {
    id: dialog

    default property alias content: body.content
    property alias actions: foot.data
    // What plays on the card's page under its content, kept within the gold frame.
    property alias backdrop: page.data
    property alias spacing: body.spacing
    property string titleKey
    property string title: Stage.text(titleKey)
    property color titleColour: Theme.cinnabar
    property Part closePart: panel.btnClose ?? null
    property real cardWidth: 480

    onVisibleChanged: if (visible) opening.restart()
    Component.onCompleted: opening.start()

    children: [
        // A dialog opened over this one dims the whole of it, title and cross too, with its own scrim.
        Scrim {},
        Rectangle {
            id: card

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 10
            width: dialog.cardWidth
            height: Math.min(dialog.height - 90, column.implicitHeight + column.anchors.topMargin + 26)
            radius: Theme.radius + 2
            color: Theme.card
            border.color: Theme.ink
            border.width: 3

            // It drops into its place. A scaled card would come apart at the rounded corners of its frame and of its
            // buttons, which are drawn piece by piece, and show what lies behind through the seams.
            transform: Translate { id: drop }
            NumberAnimation { id: opening; target: drop; property: "y"; from: -28; to: 0; duration: Theme.motion; easing.type: Easing.OutBack }

            Rectangle {
                anchors.fill: parent
                anchors.margins: 9
                radius: 4
                color: Theme.none
                border.color: Theme.gold
            }
            Item {
                id: page

                anchors.fill: parent
                anchors.margins: 10
                clip: true
            }
            ColumnLayout {
                id: column

                anchors.fill: parent
                anchors.margins: 26
                anchors.topMargin: dialog.title !== "" ? 48 : 34
                spacing: 18

                ScrollColumn { id: body; spacing: 14 }
                Item {
                    id: foot

                    // The shown actions share the width equally. They are placed here rather than by a row layout,
                    // which kept the widths it had when the dialog was last shown: an action that had been hidden then
                    // came back as narrow as its word, alone at the left.
                    property var known: []

                    function place() {
                        if (!known)
                            return  // still being made: Component.onCompleted places them
                        const shown = []
                        let tallest = 0
                        for (let i = 0; i < children.length; ++i) {
                            const item = children[i]
                            if (!known.includes(item)) {
                                known.push(item)
                                item.visibleChanged.connect(place)
                                item.implicitHeightChanged.connect(place)
                            }
                            if (item.visible) {
                                shown.push(item)
                                tallest = Math.max(tallest, item.implicitHeight)
                            }
                        }
                        implicitHeight = tallest
                        const each = (width - spacing * Math.max(0, shown.length - 1)) / Math.max(1, shown.length)
                        for (let i = 0; i < shown.length; ++i) {
                            shown[i].x = i * (each + spacing)
                            shown[i].width = each
                            shown[i].y = (tallest - shown[i].implicitHeight) / 2
                        }
                    }

                    readonly property int spacing: 14

                    Layout.fillWidth: true
                    Layout.fillHeight: false
                    visible: children.length > 0
                    onChildrenChanged: place()
                    onWidthChanged: place()
                    Component.onCompleted: place()
                }
            }
            Plaque {
                id: heading

                anchors.horizontalCenter: parent.horizontalCenter
                y: -27
                width: Math.min(card.width - 110, Math.max(210, caption.implicitWidth + 56))
                height: 56
                visible: dialog.title !== ""
                color: dialog.titleColour

                Label {
                    id: caption

                    anchors.fill: parent
                    anchors.margins: 10
                    text: dialog.title
                    horizontalAlignment: Text.AlignHCenter
                    size: Theme.textLarge + 1
                    ink: Theme.card
                }
            }
            RoundButton {
                x: card.width - 32
                y: -16
                visible: part !== null && part.shown
                part: dialog.closePart
                iconKey: "icon_close"
                colour: Theme.muted
            }
        }
    ]
}
