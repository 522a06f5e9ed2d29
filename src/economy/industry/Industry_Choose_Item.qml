import QtQuick

// A kind of business in the chooser.
View {
    implicitHeight: 128

    Card { anchors.fill: parent; chosen: panel.choose_Btn.checked; color: panel.locked.shown ? Theme.well : Theme.paper }
    Picture { x: 6; y: 4; width: parent.width - 12; height: 92; part: panel.industry_Image; opacity: grey ? 0.5 : 1 }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 26; visible: panel.locked.shown; key: "icon_lock"; size: 52; opacity: 0.6 }
    Tag { anchors.horizontalCenter: parent.horizontalCenter; y: 42; visible: panel.standing.shown; key: "tx_industry_standing"; colour: Theme.jade }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 97
        part: panel.industry_Name
        ink: panel.locked.shown ? Theme.muted : Theme.ink
    }
    CallingSeal { x: 5; y: 5; part: panel.txType }
    TapArea { part: panel.choose_Btn }
}
