import QtQuick
import QtQuick.Layouts

View {
    id: view

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 6

        Paragraph { key: "tx_ui_childGrowUpTip"; size: Theme.textSmall; ink: Theme.muted }
        Rows { part: view.panel.listTg; columns: 2; spacing: 8 }
    }
}
