import QtQuick
import QtQuick.Layouts

// The heirlooms at work in this life, under the family's altar on a tall screen or while they are few.
View {
    id: view

    ColumnLayout {
        id: column

        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        // While they are few the hall takes the room they leave, up to the ceiling at the top of the picture.
        PastimeBanner {
            readonly property bool few: view.panel.rows.count <= 3

            Layout.preferredHeight: few ? Math.max(170, Math.min(width * 560 / 540, column.height - heirlooms.contentHeight
                - column.spacing)) : 170 * Theme.tall
            visible: few || Theme.tall > 0.5
            key: "heirloom_altar"
        }
        Rows { id: heirlooms; part: view.panel.rows; emptyKey: "tx_heirloom_noneInLife" }
    }
}
