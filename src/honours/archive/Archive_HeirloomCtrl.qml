import QtQuick

View {
    component Shelf: Rows { columns: 3; interactive: false; emptyKey: "tx_ui_archiveEmptyShelf" }

    ScrollColumn {
        anchors.fill: parent

        Divider { key: "tx_ui_archiveGradeSSR" }
        Shelf { part: panel.SSR_Content }
        Divider { key: "tx_ui_archiveGradeSR" }
        Shelf { part: panel.SR_Content }
        Divider { key: "tx_ui_archiveGradeR" }
        Shelf { part: panel.R_Content }
        Divider { key: "tx_ui_archiveGradeN" }
        Shelf { part: panel.N_Content }
    }
}
