import QtQuick
import QtQuick.Layouts
import Ledger.Engine

View {
    id: view

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 4

        RowLayout {
            Label { part: view.panel.txTitle; ink: Theme.goldDark }
            Divider {}
        }
        Repeater {
            model: view.panel.items.rows
            Slot { required property Part row; Layout.fillWidth: true; part: row }
        }
    }
}
