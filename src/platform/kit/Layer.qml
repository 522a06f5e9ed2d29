import QtQuick
import Ledger.Engine

// Draws every panel of a group or list over the whole of its area, as the pages of a tab group are.
Group {
    id: layer

    Repeater {
        model: layer.part.rows

        Slot {
            required property Part row

            anchors.fill: parent
            part: row
        }
    }
}
