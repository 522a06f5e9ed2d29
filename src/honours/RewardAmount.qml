import QtQuick
import QtQuick.Layouts

// A reward in large: the picture of its currency and how much of it.
RowLayout {
    property alias icon: picture.part
    property alias iconKey: picture.key
    property alias amount: label.part

    Layout.alignment: Qt.AlignCenter
    Layout.fillWidth: false
    spacing: Theme.gap

    Picture { id: picture; size: 64 }
    Label { id: label; size: Theme.textHuge; ink: Theme.cinnabar }
}
