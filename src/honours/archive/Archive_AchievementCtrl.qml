import QtQuick

View {
    Rows { anchors.fill: parent; part: panel.lines }
}
