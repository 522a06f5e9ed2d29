import QtQuick

View {
    implicitHeight: 108

    Thumbnail { anchors.horizontalCenter: parent.horizontalCenter; part: panel.imgHead }
    Label { anchors.bottom: parent.bottom; width: parent.width; part: panel.txName; size: Theme.textSmall; horizontalAlignment: Text.AlignHCenter }
}
