import QtQuick
import QtQuick.Layouts

View {
    id: view

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 6

        Label { part: view.panel.txTitle; ink: Theme.slate }
        Rows { part: view.panel.days; columns: 4; spacing: 8; interactive: false }
    }
}
