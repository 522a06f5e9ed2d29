pragma ComponentBehavior: Bound

import QtQuick
import Ledger.Engine

// The three flowers of harmony, of which a ui::Gauge says how many are lit.
Row {
    id: flowers

    required property Part part
    property real size: 40

    spacing: 2

    Repeater {
        model: 3

        Picture {
            required property int index

            key: "fere_flower"
            size: flowers.size
            grey: index >= flowers.part.value
            opacity: grey ? 0.4 : 1
        }
    }
}
