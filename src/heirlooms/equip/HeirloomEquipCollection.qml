import QtQuick
import QtQuick.Layouts

View {
    id: view

    component GradeTab: TabButton {
        implicitHeight: 48
        textSize: Theme.textBody
        colour: part.checked ? Theme.slate : Theme.muted
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 12

        RowLayout {
            id: grades

            Layout.fillHeight: false
            spacing: 6

            GradeTab { part: view.panel.tabAll; labelKey: "tx_heirloom_all" }
            GradeTab { part: view.panel.tabN; labelKey: "tx_heirloom_grade1" }
            GradeTab { part: view.panel.tabR; labelKey: "tx_heirloom_grade2" }
            GradeTab { part: view.panel.tabSR; labelKey: "tx_heirloom_grade3" }
            GradeTab { part: view.panel.tabSSR; labelKey: "tx_heirloom_grade4" }
        }
        Rows { id: items; Layout.fillHeight: !cabinet.visible; part: view.panel.items; columns: 4; emptyKey: "tx_heirloom_none" }
        // The family's curio cabinet under a grade with a row or two of heirlooms, in the room they leave, so that they
        // are not followed by bare paper. It is made smaller rather than cut, so that what stands on it shows whole.
        PastimeBanner {
            id: cabinet

            readonly property real room: column.height - grades.height - items.contentHeight - 2 * column.spacing

            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(column.width, room * 540 / 480)
            Layout.preferredHeight: Layout.preferredWidth * 480 / 540
            visible: items.visible && room >= 140
            key: "heirloom_cabinet"
        }
        Item { Layout.fillHeight: true; visible: cabinet.visible }
    }
}
