import QtQuick

// A stack: its picture and name, its units and what each cost. Tapping it sells.
View {
    id: view

    implicitHeight: 156

    Card { anchors.fill: parent; chosen: view.panel.tipImg.shown; color: area.down ? Theme.paper : Theme.card }
    // Below the tag at the top, so that the tags leave the picture clear.
    Column {
        x: 4
        y: 26
        width: parent.width - 8
        spacing: 0

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            // Clear of the upright tag at the left.
            anchors.horizontalCenterOffset: view.panel.objImgHoard.shown ? 13 : 0
            part: view.panel.icon
            size: 56
            opacity: view.panel.offMarket.shown ? 0.45 : 1
        }
        // The name is lettered on a dark board, and lights up under the finger.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 8, name.implicitWidth + 16)
            height: name.implicitHeight + 2
            radius: 6
            color: Theme.ink

            Label {
                id: name

                anchors.centerIn: parent
                part: view.panel.item_name
                size: Theme.textSmall
                ink: area.down ? Theme.ember : Theme.white
            }
        }
        Label { width: parent.width; part: view.panel.count_UI; horizontalAlignment: Text.AlignHCenter }
        Label {
            width: parent.width
            part: view.panel.perPrice_UI
            size: Theme.textSmall
            ink: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        visible: view.panel.tipImg.shown || view.panel.offMarket.shown
        key: view.panel.tipImg.shown ? "tx_market_high" : "tx_pack_offMarket"
        colour: view.panel.tipImg.shown ? Theme.cinnabar : Theme.muted
    }
    // Upright along the left edge, beside the picture, under the tag at the top.
    Rectangle {
        x: 3
        y: 26
        width: 26
        height: hoard.implicitHeight + 6
        radius: 6
        visible: view.panel.objImgHoard.shown
        color: Theme.goldDark

        Label {
            id: hoard

            anchors.centerIn: parent
            width: Theme.textSmall
            lineHeight: 0.9
            key: "tx_pack_hoard"
            size: Theme.textSmall
            ink: Theme.card
            wrapMode: Text.WrapAnywhere
            horizontalAlignment: Text.AlignHCenter
        }
    }
    TapArea { id: area; part: view.panel.btn }
}
