import QtQuick
import Ledger.Engine

// The root of a panel's view. `panel.x` is the panel's part named "x"; a panel inside it has `panel.inner.parts.x`.
// A row of a list says how large it is with implicitHeight.
Item {
    required property Part part
    readonly property var panel: part.parts
}
