import QtQuick
import QtQuick.Layouts

View {
    implicitHeight: (panel.objContent.shown ? head.height : 44) + (panel.content.shown ? account.height + 4 : 0)

    // A line of the book that is still blank.
    Rectangle { y: 43; width: parent.width; height: 1; visible: !panel.objContent.shown; color: Theme.line }
    Card {
        id: head

        width: parent.width
        height: 68
        visible: panel.objContent.shown
        chosen: panel.btn.checked
        color: Theme.paper

        Group {
            anchors.fill: parent
            part: panel.objContent

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 12
                Picture { part: panel.iconState; size: 52 }
                Label { Layout.fillWidth: true; part: panel.txName; size: Theme.textLarge }
                Tag { key: panel.btn.checked ? "tx_army_fold" : "tx_army_unfold"; colour: Theme.muted }
            }
            TapArea { part: panel.btn }
        }
    }
    Slot { id: account; y: head.height + 4; width: parent.width; part: panel.content }
}
