import QtQuick
import QtQuick.Layouts
import Ledger.Engine

View {
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 4

        RowLayout {
            Label { part: panel.txTitle; ink: Theme.goldDark }
            Divider {}
        }
        Repeater {
            model: panel.items.rows
            Slot { required property Part row; Layout.fillWidth: true; part: row }
        }
    }
}
