import QtQuick
import QtQuick.Layouts

// The heirlooms at work in this life, under the family's altar on a tall screen or while they are few.
View {
    id: view

    ColumnLayout {
        id: column

        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        // The altar over them, in the room that they leave: always while they are few, and over more while they leave
        // it room.
        PastimeBanner {
            readonly property bool few: view.panel.rows.count <= 3
            readonly property real room: column.height - heirlooms.contentHeight - column.spacing

            Layout.preferredHeight: Math.max(few ? 170 : 120, Math.min(width * 720 / 540, room))
            visible: few || room >= 120
            key: "heirloom_altar"
        }
        Rows { id: heirlooms; part: view.panel.rows; emptyKey: "tx_heirloom_noneInLife" }
    }
}
