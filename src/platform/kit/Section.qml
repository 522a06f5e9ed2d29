import QtQuick
import QtQuick.Layouts

// A shaded block that stacks its content and is as high as that needs.
Card {
    id: section

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: 12

    implicitHeight: column.implicitHeight + 2 * padding
    color: Theme.paper

    ColumnLayout {
        id: column

        x: section.padding
        y: section.padding
        width: section.width - 2 * section.padding
        spacing: 6
    }
}
