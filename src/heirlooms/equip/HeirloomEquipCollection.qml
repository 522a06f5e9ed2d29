import QtQuick
import QtQuick.Layouts

View {
    component GradeTab: TabButton {
        implicitHeight: 48
        textSize: Theme.textBody
        colour: part.checked ? Theme.slate : Theme.muted
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillHeight: false
            spacing: 6

            GradeTab { part: panel.tabAll; labelKey: "tx_heirloom_all" }
            GradeTab { part: panel.tabN; labelKey: "tx_heirloom_grade1" }
            GradeTab { part: panel.tabR; labelKey: "tx_heirloom_grade2" }
            GradeTab { part: panel.tabSR; labelKey: "tx_heirloom_grade3" }
            GradeTab { part: panel.tabSSR; labelKey: "tx_heirloom_grade4" }
        }
        Rows { part: panel.items; columns: 4; emptyKey: "tx_heirloom_none" }
    }
}
