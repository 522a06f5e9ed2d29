import QtQuick
import QtQuick.Layouts

View {
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 6

        Label { part: panel.txTitle; ink: Theme.slate }
        Rows { part: panel.days; columns: 4; spacing: 8; interactive: false }
    }
}
