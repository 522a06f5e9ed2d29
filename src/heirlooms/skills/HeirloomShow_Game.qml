import QtQuick
import QtQuick.Layouts

// The heirlooms at work in this life; on a tall screen, under the family's altar.
View {
    id: view

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        PastimeBanner { Layout.preferredHeight: 170 * Theme.tall; visible: Theme.tall > 0.5; key: "heirloom_altar" }
        Rows { part: view.panel.rows; emptyKey: "tx_heirloom_noneInLife" }
    }
}
