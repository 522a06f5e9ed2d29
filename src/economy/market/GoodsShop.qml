pragma ComponentBehavior: Bound

import QtQuick
import Ledger.Engine

// This year's goods, above the warehouse's shelf.
View {
    id: view

    // The rows share whatever height the shelf leaves them.
    Column {
        id: stalls

        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: shelf.top; margins: Theme.margin }
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: 8
        spacing: 6

        Repeater {
            model: view.panel.m_ShopItems.rows

            Slot {
                required property Part row

                width: stalls.width
                height: (stalls.height - 4 * stalls.spacing) / 5
                part: row
            }
        }
    }
    Slot {
        id: shelf

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        anchors.bottomMargin: 2
        height: 230
        part: view.panel.goodsPack
    }
    ActionButton {
        // On its first showing in a life it swells in, a little past its size, and settles.
        readonly property real entrance: view.panel.ani.checked ? view.panel.ani.value : 1

        x: shelf.x + shelf.width - 246
        y: shelf.y + 6
        width: 136
        height: 54
        scale: entrance < 0.7 ? 1.15 * entrance / 0.7 : 1.15 - 0.15 * (entrance - 0.7) / 0.3
        opacity: Math.min(1, 2 * entrance)
        part: view.panel.ad_Refesh
        labelKey: "tx_market_refresh"
        note: view.panel.txAdTime.text
        textSize: Theme.textSmall
        colour: Theme.slate
    }
}
