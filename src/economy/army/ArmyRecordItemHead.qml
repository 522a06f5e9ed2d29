import QtQuick
import QtQuick.Layouts

View {
    id: view

    implicitHeight: (panel.objContent.shown ? head.height : 44) + (panel.content.shown ? account.height + 4 : 0)

    // A line of the book that is still blank.
    Rectangle { y: 43; width: parent.width; height: 1; visible: !view.panel.objContent.shown; color: Theme.line }
    Card {
        id: head

        width: parent.width
        height: 68
        visible: view.panel.objContent.shown
        chosen: view.panel.btn.checked
        color: Theme.paper

        Group {
            anchors.fill: parent
            part: view.panel.objContent

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 12
                Picture { part: view.panel.iconState; size: 52 }
                Label { Layout.fillWidth: true; part: view.panel.txName; size: Theme.textLarge }
                Tag { key: view.panel.btn.checked ? "tx_army_fold" : "tx_army_unfold"; colour: Theme.muted }
            }
            TapArea { part: view.panel.btn }
        }
    }
    Slot { id: account; y: head.height + 4; width: parent.width; part: view.panel.content }
}
