import QtQuick

// A plot: empty, under construction or open for business.
PlotCard {
    id: plot

    picture: panel.btnDetail.shown ? panel.icon : null
    pictureKey: "industry_vacant"

    Item {
        width: plot.width
        height: 222

        TapArea { part: plot.panel.btnDetail }
        TapArea { part: plot.panel.btnChoose }
    }
    MoneyPour { x: plot.width / 2; y: 84; running: plot.panel.open_Obj.visible }
    Row {
        x: 12
        y: 10
        spacing: 6

        CallingSeal { part: plot.panel.txType }
        Label { height: 30; part: plot.panel.txName; size: Theme.textLarge - 2 }
    }
    Tag { x: plot.width - width - 12; y: 12; part: plot.panel.txLevel; colour: Theme.goldDark }
    Tag { x: 12; y: 158; part: plot.panel.txDeficit; colour: Theme.cinnabar }
    Thumbnail { x: plot.width - 60; y: 136; visible: part.shown; part: plot.panel.imgChildIcon; size: 48; round: true }

    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 195; part: plot.panel.txValue }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 195
        visible: plot.panel.btnChoose.shown
        key: "tx_industry_vacant"
        ink: Theme.muted
    }
    Item {
        x: 14
        y: 226
        width: plot.width - 28
        height: 52

        ActionButton { anchors.fill: parent; part: plot.panel.btnChoose; labelKey: "tx_industry_build" }
        ActionButton { anchors.fill: parent; part: plot.panel.up_Obj; iconKey: "icon_up"; colour: Theme.jade }
        Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -14; part: plot.panel.txBuildTime; ink: Theme.slate }
        Amount {
            anchors.centerIn: parent
            visible: plot.panel.open_Obj.shown && !plot.panel.up_Obj.shown
            iconKey: "icon_star"
            text: Theme.word("tx_industry_topLevel")
            ink: Theme.goldDark
        }
    }
}
