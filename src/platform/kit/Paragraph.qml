import QtQuick
import QtQuick.Layouts

// Text that wraps to the width of its layout: centred while it is short, else flush left.
Label {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    lineHeight: 1.2
    horizontalAlignment: implicitWidth <= width ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignTop
}
