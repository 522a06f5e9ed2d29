import QtQuick

// A kind of business in the chooser.
View {
    implicitHeight: 108

    Card { anchors.fill: parent; chosen: panel.choose_Btn.checked; color: panel.locked.shown ? Theme.well : Theme.paper }
    Picture { x: 6; y: 4; width: parent.width - 12; height: 74; part: panel.industry_Image; opacity: grey ? 0.5 : 1 }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 18; visible: panel.locked.shown; key: "icon_lock"; size: 48; opacity: 0.6 }
    Tag { anchors.horizontalCenter: parent.horizontalCenter; y: 30; visible: panel.standing.shown; key: "tx_industry_standing"; colour: Theme.jade }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 77
        part: panel.industry_Name
        ink: panel.locked.shown ? Theme.muted : Theme.ink
    }
    CallingSeal { x: 5; y: 5; part: panel.txType }
    TapArea { part: panel.choose_Btn }
}
