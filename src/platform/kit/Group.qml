import QtQuick
import Ledger.Engine

// An item that is shown while its part is, and that a guide can light.
Item {
    id: group

    required property Part part

    visible: part.shown
    Component.onCompleted: part.attach(group)
}
