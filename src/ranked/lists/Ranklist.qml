import QtQuick
import QtQuick.Layouts

View {
    id: view

    ColumnLayout {
        anchors.fill: parent
        visible: view.panel.objLoaded.shown
        spacing: Theme.gap

        Rows { part: view.panel.rows; spacing: 6; emptyKey: "tx_ui_dramaEmptyList" }
        Section {
            color: Theme.card

            RowLayout {
                Label { Layout.fillWidth: true; key: "tx_ranklist_mine"; size: Theme.textLarge }
                // The place on its badge, or in plain words.
                Tag { Layout.minimumWidth: 54; implicitHeight: 40; visible: part.shown && view.panel.bgPlayerNum.shown; part: view.panel.txPlayerNum }
                Label { visible: part.shown && !view.panel.bgPlayerNum.shown; part: view.panel.txPlayerNum; size: Theme.textLarge }
            }
        }
    }
    Slot { anchors.fill: parent; part: view.panel.loader }
}
