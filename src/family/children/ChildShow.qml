import QtQuick
import QtQuick.Layouts

View {
    id: view

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: 4

        RowLayout {
            Label { Layout.fillWidth: true; part: view.panel.txCurChildCount }
            Label { part: view.panel.txChildLimit; ink: Theme.muted }
        }
        Rows { part: view.panel.rows }
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: 400
        visible: view.panel.rows.count === 0

        Picture { key: "fere_cradle"; size: 160 }
        Paragraph { key: "tx_ui_childNone"; ink: Theme.muted }
    }
}
