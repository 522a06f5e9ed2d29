import QtQuick
import QtQuick.Layouts

// The family's tabs, and the page of the one that is open.
View {
    id: view

    RowLayout {
        id: tabs

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }
        spacing: 8

        TabButton {
            part: view.panel.tabHouse
            labelKey: "tx_ui_familyTabHouse"
        }
        TabButton {
            part: view.panel.tabSpouses
            labelKey: "tx_ui_familyTabSpouses"

            RedPoint { part: view.panel.tabSpousesRedPoint }
        }
        TabButton {
            part: view.panel.tabChildren
            labelKey: "tx_ui_familyTabChildren"

            RedPoint { part: view.panel.tabChildrenRedPoint }
        }
        TabButton {
            part: view.panel.tabHeirlooms
            labelKey: "tx_heirloom_title"

            RedPoint { part: view.panel.tabHeirloomsRedPoint }
        }
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }

        Slot { anchors.fill: parent; part: view.panel.houseCtrl }
        Slot { anchors.fill: parent; part: view.panel.fereCtrl }
        Slot { anchors.fill: parent; part: view.panel.childShow }
        Slot { anchors.fill: parent; part: view.panel.heirloomList }
    }
}
