import QtQuick
import QtQuick.Layouts

// The picture of a hall, as wide as its layout.
Picture {
    Layout.fillWidth: true
    Layout.preferredHeight: 126
    cover: true

    Rectangle { anchors.fill: parent; color: Theme.none; border.color: Theme.ink; border.width: 2 }
}
