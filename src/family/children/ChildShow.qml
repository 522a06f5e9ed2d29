import QtQuick
import QtQuick.Layouts

View {
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: 4

        RowLayout {
            Label { Layout.fillWidth: true; part: panel.txCurChildCount }
            Label { part: panel.txChildLimit; ink: Theme.muted }
        }
        Rows { part: panel.rows }
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: 400
        visible: panel.rows.count === 0

        Picture { key: "fere_cradle"; size: 160 }
        Paragraph { key: "tx_ui_childNone"; ink: Theme.muted }
    }
}
