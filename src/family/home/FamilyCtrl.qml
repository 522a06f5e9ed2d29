import QtQuick
import QtQuick.Layouts

// The family's tabs, and the page of the one that is open.
View {
    RowLayout {
        id: tabs

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }
        spacing: 8

        TabButton {
            part: panel.tabHouse
            labelKey: "tx_ui_familyTabHouse"
        }
        TabButton {
            part: panel.tabSpouses
            labelKey: "tx_ui_familyTabSpouses"

            RedPoint { part: panel.tabSpousesRedPoint }
        }
        TabButton {
            part: panel.tabChildren
            labelKey: "tx_ui_familyTabChildren"

            RedPoint { part: panel.tabChildrenRedPoint }
        }
        TabButton {
            part: panel.tabHeirlooms
            labelKey: "tx_heirloom_title"

            RedPoint { part: panel.tabHeirloomsRedPoint }
        }
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }

        Slot { anchors.fill: parent; part: panel.houseCtrl }
        Slot { anchors.fill: parent; part: panel.fereCtrl }
        Slot { anchors.fill: parent; part: panel.childShow }
        Slot { anchors.fill: parent; part: panel.heirloomList }
    }
}
