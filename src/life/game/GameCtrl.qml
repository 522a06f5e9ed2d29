import QtQuick
import Ledger.Engine

// The game scene: the top bar, the open tab's page, the row of the next-year button, and the tabs.
View {
    id: view

    PaperHills { anchors.bottom: turnRow.top }
    Layer {
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: turnRow.top }
        part: view.panel.pages
    }

    GameTopBar { id: topBar; width: parent.width; parts: view.panel }

    Rectangle {
        id: turnRow
        anchors.bottom: tabBar.top
        width: parent.width
        height: 80
        color: Theme.well

        Rectangle { width: parent.width; height: 1.5; color: Theme.line }
        Row {
            id: hud
            // With many buttons the strip shrinks rather than the next-year button.
            readonly property real room: turnRow.width - 2 * x - 170
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            scale: Math.min(1, room / Math.max(1, width))
            transformOrigin: Item.Left

            Repeater {
                model: view.panel.hud.rows
                Slot { required property Part row; part: row }
            }
        }
        ActionButton {
            readonly property bool keepsAge: view.panel.objKeepAgeNextyear.shown
            readonly property real leftmost: hud.x + hud.width * hud.scale + 6
            x: Math.max(leftmost, (turnRow.width - width) / 2)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(270, turnRow.width - leftmost - 12)
            height: 64
            part: view.panel.btnNextYear
            labelKey: keepsAge ? "tx_game_keepYear" : "tx_game_nextYear"
            iconKey: keepsAge ? "icon_keep_year" : "icon_next_year"
            colour: keepsAge ? Theme.jade : Theme.cinnabar
            textSize: Theme.textTitle - 2
        }
    }

    Rectangle {
        id: tabBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 92
        color: Theme.ink

        Slot { width: parent.width - invest.width; height: parent.height; part: view.panel.sysBtns }
        SystemTab {
            id: invest
            anchors.right: parent.right
            width: parent.width / 6
            height: parent.height
            part: view.panel.objBBCBtn
            redPoint: view.panel.objBBCRed
            picture: view.panel.objBBCLeft.shown ? Stage.picture("tab_market") : part.picture
            labelKey: view.panel.objBBCLeft.shown ? "tx_game_tabBack" : "tx_game_tabInvest"

            Rectangle { y: 14; width: 1; height: parent.height - 28; color: Theme.inkLight }
        }
    }
}
