import QtQuick
import QtQuick.Layouts

View {
    id: view

    implicitHeight: line.implicitHeight + 4

    RowLayout {
        id: line
        width: parent.width
        spacing: Theme.gap

        Thumbnail { part: view.panel.icon; size: 50 }
        Column {
            Layout.preferredWidth: 122
            Label { width: parent.width; part: view.panel.txName }
            Label { width: parent.width; part: view.panel.txIncomeType; visible: text !== ""; size: Theme.textSmall; ink: Theme.muted }
        }
        Paragraph { part: view.panel.txProperty; size: Theme.textBody - 1; lineHeight: 1; horizontalAlignment: Text.AlignRight }
    }
}
