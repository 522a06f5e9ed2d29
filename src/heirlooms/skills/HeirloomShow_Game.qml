import QtQuick
import QtQuick.Layouts

// The heirlooms at work in this life, under the family's altar on a tall screen or while they are few.
View {
    id: view

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        PastimeBanner {
            readonly property bool few: view.panel.rows.count <= 3

            Layout.preferredHeight: 170 * (few ? 1 : Theme.tall)
            visible: few || Theme.tall > 0.5
            key: "heirloom_altar"
        }
        Rows { part: view.panel.rows; emptyKey: "tx_heirloom_noneInLife" }
    }
}
