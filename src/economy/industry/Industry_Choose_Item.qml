import QtQuick

// A kind of business in the chooser.
View {
    id: view

    implicitHeight: 108

    Card { anchors.fill: parent; chosen: view.panel.choose_Btn.checked; color: view.panel.locked.shown ? Theme.well : Theme.paper }
    Picture { x: 6; y: 4; width: parent.width - 12; height: 74; part: view.panel.industry_Image; opacity: grey ? 0.5 : 1 }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 18; visible: view.panel.locked.shown; key: "icon_lock"; size: 48; opacity: 0.6 }
    Tag { anchors.horizontalCenter: parent.horizontalCenter; y: 30; visible: view.panel.standing.shown; key: "tx_industry_standing"; colour: Theme.jade }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 77
        part: view.panel.industry_Name
        ink: view.panel.locked.shown ? Theme.muted : Theme.ink
    }
    CallingSeal { x: 5; y: 5; part: view.panel.txType }
    TapArea { part: view.panel.choose_Btn }
}
