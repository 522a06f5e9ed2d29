import QtQuick

// The root of the small form of a HeirloomCard: its frame over its name.
View {
    id: view

    implicitHeight: frame.height + 28

    HeirloomFrame { id: frame; anchors.horizontalCenter: parent.horizontalCenter; parts: view.panel; size: Math.min(parent.width, 136) }
    Label { y: frame.height + 2; width: parent.width; part: view.panel.txName; size: Theme.textSmall; horizontalAlignment: Text.AlignHCenter }
}
