import QtQuick

View {
    Rows { anchors.fill: parent; part: panel.cells; columns: 4; spacing: 14 }
}
