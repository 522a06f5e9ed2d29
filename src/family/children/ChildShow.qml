import QtQuick
import QtQuick.Layouts

View {
    id: view

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: 4

        RowLayout {
            id: head

            Label { Layout.fillWidth: true; part: view.panel.txCurChildCount }
            Label { part: view.panel.txChildLimit; ink: Theme.muted }
        }
        // A swing in the courtyard over the children, in the room that they leave: always over a single child, and over
        // more while their rows leave it room.
        PastimeBanner {
            readonly property int count: view.panel.rows.count
            readonly property real room: column.height - head.height - kids.contentHeight - 2 * column.spacing

            Layout.preferredHeight: Math.max(count === 1 ? 170 : 120, Math.min(width * 480 / 540, room))
            visible: count === 1 || (count > 1 && room >= 120)
            key: "child_swing"
        }
        Rows { id: kids; part: view.panel.rows }
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: 400
        visible: view.panel.rows.count === 0

        Picture { key: "fere_cradle"; size: 160 }
        Paragraph { key: "tx_ui_childNone"; ink: Theme.muted }
    }
}
