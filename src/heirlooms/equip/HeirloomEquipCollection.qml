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
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillHeight: false
            spacing: 6

            GradeTab { part: view.panel.tabAll; labelKey: "tx_heirloom_all" }
            GradeTab { part: view.panel.tabN; labelKey: "tx_heirloom_grade1" }
            GradeTab { part: view.panel.tabR; labelKey: "tx_heirloom_grade2" }
            GradeTab { part: view.panel.tabSR; labelKey: "tx_heirloom_grade3" }
            GradeTab { part: view.panel.tabSSR; labelKey: "tx_heirloom_grade4" }
        }
        Rows { part: view.panel.items; columns: 4; emptyKey: "tx_heirloom_none" }
    }
}
