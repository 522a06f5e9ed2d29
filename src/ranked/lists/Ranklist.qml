import QtQuick
import QtQuick.Layouts

View {
    ColumnLayout {
        anchors.fill: parent
        visible: panel.objLoaded.shown
        spacing: Theme.gap

        Rows { part: panel.rows; spacing: 6; emptyKey: "tx_ui_dramaEmptyList" }
        Section {
            color: Theme.card

            RowLayout {
                Label { Layout.fillWidth: true; key: "tx_ranklist_mine"; size: Theme.textLarge }
                Tag { Layout.minimumWidth: 54; implicitHeight: 40; part: panel.txPlayerNum }
            }
        }
    }
    Slot { anchors.fill: parent; part: panel.loader }
}
