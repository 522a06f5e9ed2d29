import QtQuick

GameDialog {
    titleKey: "tx_video_moneyTitle"
    actions: [
        ActionButton { part: panel.btnDiamond; label: panel.txAddMoneyCostDia.text; iconKey: "icon_diamond"; colour: Theme.jade },
        ActionButton { part: panel.btnAD; labelKey: "tx_video_watch"; iconKey: "icon_video" }
    ]

    Thumbnail { key: "shop_money_offer"; round: true; size: 160 }
    Paragraph { part: panel.txAddMoney; horizontalAlignment: Text.AlignHCenter }
    Section {
        Fact { labelKey: "tx_video_usesLeft"; part: panel.txContent_Count }
    }
}
