import QtQuick

View {
    id: view

    implicitHeight: 56

    Picture { part: view.panel.icon; size: 54 }
    Label { x: 56; y: 4; width: parent.width - x; part: view.panel.txName; size: Theme.textSmall; ink: Theme.muted }
    Label { x: 56; y: 27; width: parent.width - x; part: view.panel.txMul }
}
