import QtQuick
import QtQuick.Layouts

// A candidate to court.
GameDialog {
    title: panel.txName.text

    Item {
        Layout.fillWidth: true
        implicitHeight: 340

        FerePortrait {
            anchors.centerIn: parent
            size: 340
            part: panel.icon

            TapArea { part: panel.icon }
        }
        FereProperty { emblem: panel.imgProperty; name: panel.txProperty; size: 44 }
    }
    RowLayout {
        spacing: 8

        Picture { key: "fere_heart"; size: 34 }
        Bar {
            part: panel.m_slider
            text: panel.txGoodfeeling.text
            colour: Theme.coral

            Behavior on fraction { NumberAnimation { duration: Theme.motion } }
        }
    }
    Amount { part: panel.txAssociateCost }
    actions: [
        ActionButton { part: panel.btnMatchmaker; labelKey: "tx_ui_dateMatchmaker"; colour: Theme.slate },
        ActionButton { part: panel.btnAssociate; colour: part.checked ? Theme.cinnabar : Theme.disabled }
    ]
}
