import QtQuick

// Asks before the next plot is bought.
GameDialog {
    titleKey: "tx_industry_buyLand"

    Picture { implicitHeight: 160; key: "industry_forsale"; size: 200 }
    Paragraph { part: panel.txContent }

    actions: ActionButton { part: panel.btnBuy; labelKey: "tx_industry_buyLand" }
}
