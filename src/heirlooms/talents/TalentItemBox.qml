import QtQuick
import QtQuick.Layouts

// A tree: its name on an upright board, and its leaves from left to right.
RowCard {
    Plaque {
        Layout.preferredWidth: 46
        Layout.fillHeight: true
        color: Theme.slate

        Label {
            anchors.centerIn: parent
            width: size + 4
            part: panel.txName
            size: Theme.textLarge
            ink: Theme.card
            wrapMode: Text.WrapAnywhere
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Rows { part: panel.leaves; columns: Math.max(1, panel.leaves.count); spacing: 0 }
}
