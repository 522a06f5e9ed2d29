import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// A picture, fitted into its area: a ui::Image's, or that of a key. See Art.h for `cover` and `mirrored`.
Art {
    id: picture

    property Part part
    // With a part too, the key's picture stands in while the part names none.
    property string key
    property real size: 64

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size
    visible: !part || part.shown
    path: part && part.picture !== "" ? part.picture : Stage.picture(key)
    grey: part ? part.grey : false
    tint: part ? part.tint : ""
    density: Theme.density
    Component.onCompleted: if (part) part.attach(picture)
}
