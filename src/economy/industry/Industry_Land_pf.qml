import QtQuick

// The next plot for sale.
PlotCard {
    id: plot

    pictureKey: "industry_forsale"

    Label { x: 14; y: 10; height: 30; key: "tx_industry_forSale"; size: Theme.textLarge - 2; ink: Theme.muted }
    Amount { anchors.horizontalCenter: parent.horizontalCenter; y: 195; part: plot.panel.unlockPrice_Text }
    ActionButton {
        x: 14
        y: 226
        width: plot.width - 28
        height: 52
        part: plot.panel.unlock_btn
        labelKey: "tx_industry_buyLand"
        colour: Theme.slate
    }
}
