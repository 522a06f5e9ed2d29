import QtQuick

// Asks before the next plot is bought.
GameDialog {
    id: view

    titleKey: "tx_industry_buyLand"

    Picture { implicitHeight: 160; key: "industry_forsale"; size: 200 }
    Paragraph { part: view.panel.txContent }

    actions: ActionButton { part: view.panel.btnBuy; labelKey: "tx_industry_buyLand" }
}
