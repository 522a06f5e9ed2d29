import QtQuick

View {
    implicitHeight: 56

    Picture { part: panel.icon; size: 54 }
    Label { x: 56; y: 4; width: parent.width - x; part: panel.txName; size: Theme.textSmall; ink: Theme.muted }
    Label { x: 56; y: 27; width: parent.width - x; part: panel.txMul }
}
