import QtQuick
import QtQuick.Layouts

// A tree: its name on an upright board, and its leaves from left to right.
RowCard {
    id: view

    Plaque {
        Layout.preferredWidth: 46
        Layout.fillHeight: true
        color: Theme.slate

        Label {
            anchors.centerIn: parent
            width: size + 4
            part: view.panel.txName
            size: Theme.textLarge
            ink: Theme.card
            wrapMode: Text.WrapAnywhere
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Rows { part: view.panel.leaves; columns: Math.max(1, view.panel.leaves.count); spacing: 0 }
}
