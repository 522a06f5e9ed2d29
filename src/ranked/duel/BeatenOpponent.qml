import QtQuick

View {
    id: view

    implicitHeight: 108

    Thumbnail { anchors.horizontalCenter: parent.horizontalCenter; part: view.panel.imgHead }
    Label { anchors.bottom: parent.bottom; width: parent.width; part: view.panel.txName; size: Theme.textSmall; horizontalAlignment: Text.AlignHCenter }
}
