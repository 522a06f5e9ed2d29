import QtQuick

GameDialog {
    id: view

    titleKey: "tx_video_moneyTitle"
    actions: [
        ActionButton { part: view.panel.btnDiamond; label: view.panel.txAddMoneyCostDia.text; iconKey: "icon_diamond"; colour: Theme.jade },
        ActionButton { part: view.panel.btnAD; labelKey: "tx_video_watch"; iconKey: "icon_video" }
    ]

    Thumbnail { key: "shop_money_offer"; round: true; size: 160 }
    Paragraph { part: view.panel.txAddMoney; horizontalAlignment: Text.AlignHCenter }
    Section {
        Fact { labelKey: "tx_video_usesLeft"; part: view.panel.txContent_Count }
    }
}
