import QtQuick

// A plot: empty, under construction or open for business.
PlotCard {
    id: plot

    picture: panel.btnDetail.shown ? panel.icon : null
    pictureKey: "industry_vacant"

    Item {
        width: plot.width
        height: 222

        TapArea { part: panel.btnDetail }
        TapArea { part: panel.btnChoose }
    }
    MoneyPour { x: plot.width / 2; y: 84; running: panel.open_Obj.visible }
    Row {
        x: 12
        y: 10
        spacing: 6

        CallingSeal { part: panel.txType }
        Label { height: 30; part: panel.txName; size: Theme.textLarge - 2 }
    }
    Tag { x: plot.width - width - 12; y: 12; part: panel.txLevel; colour: Theme.goldDark }
    Tag { x: 12; y: 158; part: panel.txDeficit; colour: Theme.cinnabar }
    Thumbnail { x: plot.width - 60; y: 136; visible: part.shown; part: panel.imgChildIcon; size: 48; round: true }

    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 195; part: panel.txValue }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 195
        visible: panel.btnChoose.shown
        key: "tx_industry_vacant"
        ink: Theme.muted
    }
    Item {
        x: 14
        y: 226
        width: plot.width - 28
        height: 52

        ActionButton { anchors.fill: parent; part: panel.btnChoose; labelKey: "tx_industry_build" }
        ActionButton { anchors.fill: parent; part: panel.up_Obj; iconKey: "icon_up"; colour: Theme.jade }
        Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -14; part: panel.txBuildTime; ink: Theme.slate }
        Amount {
            anchors.centerIn: parent
            visible: panel.open_Obj.shown && !panel.up_Obj.shown
            iconKey: "icon_star"
            text: Theme.word("tx_industry_topLevel")
            ink: Theme.goldDark
        }
    }
}
