import QtQuick

View {
    id: view

    Rows { anchors.fill: parent; part: view.panel.lines }
}
