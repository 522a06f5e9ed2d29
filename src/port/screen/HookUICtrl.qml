import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// The sea map, with the fleet's renown above it and its upgrades on the quay below.
GameScreen {
    id: view

    titleKey: "tx_port_title"
    padding: 0
    spacing: 0
    extras: Purse { implicitWidth: 190; part: view.panel.money_text; iconKey: "port_money" }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Slot { anchors.fill: parent; part: view.panel.map }

        Card {
            x: 120
            y: 10
            width: 300
            height: 36
            radius: 18
            border.color: Theme.ink

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 12

                Label { part: view.panel.lv_text }
                Bar { part: view.panel.lv_slider; colour: Theme.gold }
            }
        }

        RowLayout {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
            spacing: 10

            IconButton {
                id: boost

                part: view.panel.adTime_btn; iconKey: "port_wind"; labelKey: "tx_port_boost"
                Zoom { target: boost; running: boost.visible && !view.panel.adTime_slider.shown }
            }
            Bar {
                Layout.fillWidth: false
                Layout.preferredWidth: 150
                Layout.alignment: Qt.AlignBottom
                part: view.panel.adTime_slider
                text: view.panel.adTime_Text.text
            }
            Item { Layout.fillWidth: true }
            IconButton { part: view.panel.m_ad30; iconKey: "port_wheel"; labelKey: "tx_port_wheel" }
            IconButton { part: view.panel.btnSpecialUp; iconKey: "port_town_3"; labelKey: "tx_port_harbour" }
            IconButton {
                id: rewards

                part: view.panel.btnReward; iconKey: "icon_gift"; labelKey: "tx_port_rewards"
                RedPoint { part: view.panel.reward_Ani }
                Zoom { target: rewards; running: rewards.visible && view.panel.reward_Ani.shown }
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 190
        color: Theme.inkLight

        Rectangle { width: parent.width; height: 3; color: Theme.gold }
        Row {
            anchors.centerIn: parent
            spacing: 9

            Repeater {
                model: [view.panel.count, view.panel.load, view.panel.speed]

                Slot { required property Part modelData; width: 168; height: 168; part: modelData }
            }
        }
    }
}
