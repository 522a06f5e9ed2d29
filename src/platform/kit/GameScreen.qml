import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// The root of a full-screen window's view: a dark header with the way back (the part btnClose), a title and any
// `extras` such as a Purse, over its content, stacked. `backdrop` takes items to draw behind that content.
View {
    id: screen

    default property alias content: body.data
    property alias extras: tail.data
    property alias backdrop: ground.data
    property alias spacing: body.spacing
    property string titleKey
    property string title: Stage.text(titleKey)
    property Part closePart: panel.btnClose ?? null
    property int padding: Theme.margin

    children: [
        Scrim {
            id: ground

            color: Theme.paper

            PaperHills {}
        },
        ColumnLayout {
            id: body

            anchors.fill: parent
            anchors.margins: screen.padding
            anchors.topMargin: header.height + screen.padding
            spacing: Theme.gap
        },
        Rectangle {
            id: header

            width: parent.width
            height: 76
            color: Theme.ink

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin - 2
                anchors.rightMargin: Theme.margin - 2
                spacing: 12

                RoundButton { part: screen.closePart; iconKey: "icon_back"; colour: Theme.cinnabar }
                Label { Layout.fillWidth: true; text: screen.title; size: Theme.textTitle; ink: Theme.goldLight }
                RowLayout { id: tail; Layout.fillWidth: false; spacing: 8 }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.gold }
        }
    ]
}
