import QtQuick

View {
    id: view

    component Shelf: Rows { columns: 3; interactive: false; emptyKey: "tx_ui_archiveEmptyShelf" }

    ScrollColumn {
        anchors.fill: parent

        Divider { key: "tx_ui_archiveGradeSSR" }
        Shelf { part: view.panel.SSR_Content }
        Divider { key: "tx_ui_archiveGradeSR" }
        Shelf { part: view.panel.SR_Content }
        Divider { key: "tx_ui_archiveGradeR" }
        Shelf { part: view.panel.R_Content }
        Divider { key: "tx_ui_archiveGradeN" }
        Shelf { part: view.panel.N_Content }
    }
}
