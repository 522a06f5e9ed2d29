import QtQuick
import QtQuick.Layouts

// Stacks its content, and scrolls when there is too much of it.
Scroller {
    id: scroller

    default property alias content: column.data
    property alias spacing: column.spacing

    contentHeight: column.implicitHeight
    flickableData: ColumnLayout {
        id: column

        width: scroller.contentWidth
        spacing: Theme.gap
    }
}
