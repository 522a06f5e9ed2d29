import QtQuick
import QtQuick.Layouts

// A shaded block that stacks its content and is as high as that needs.
Card {
    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: 12

    implicitHeight: column.implicitHeight + 2 * padding
    color: Theme.paper

    ColumnLayout {
        id: column

        x: parent.padding
        y: parent.padding
        width: parent.width - 2 * parent.padding
        spacing: 6
    }
}
