import QtQuick
import QtQuick.Layouts

// A page of the shop: a line or two of notice over two columns of cards.
View {
    id: view

    default property alias notice: board.content
    property alias hasNotice: board.visible

    children: ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Section { id: board; color: Theme.well; padding: 9; spacing: 2 }
        Rows { part: view.panel.cards; columns: 2 }
    }
}
