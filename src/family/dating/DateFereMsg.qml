import QtQuick
import QtQuick.Layouts

// A candidate to court.
GameDialog {
    id: view

    title: panel.txName.text

    Item {
        Layout.fillWidth: true
        implicitHeight: 340

        FerePortrait {
            anchors.centerIn: parent
            size: 340
            part: view.panel.icon

            TapArea { part: view.panel.icon }
        }
        FereProperty { emblem: view.panel.imgProperty; name: view.panel.txProperty; size: 44 }
    }
    RowLayout {
        spacing: 8

        Picture { key: "fere_heart"; size: 34 }
        Bar {
            part: view.panel.m_slider
            text: view.panel.txGoodfeeling.text
            colour: Theme.coral

            Behavior on fraction { NumberAnimation { duration: Theme.motion } }
        }
    }
    Amount { part: view.panel.txAssociateCost }
    actions: [
        ActionButton { part: view.panel.btnMatchmaker; labelKey: "tx_ui_dateMatchmaker"; colour: Theme.slate },
        ActionButton { part: view.panel.btnAssociate; colour: part.checked ? Theme.cinnabar : Theme.disabled }
    ]
}
