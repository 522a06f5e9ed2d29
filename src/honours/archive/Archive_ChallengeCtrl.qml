import QtQuick

View {
    id: view

    Rows { anchors.fill: parent; part: view.panel.cells; columns: 4; spacing: 14 }
}
