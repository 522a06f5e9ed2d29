import QtQuick

GameDialog {
    titleKey: "tx_video_diamondTitle"
    actions: ActionButton {
        part: panel.btn
        label: panel.txCD.shown ? panel.txCD.text : Theme.word("tx_video_watch")
        iconKey: "icon_video"
    }

    Thumbnail { key: "shop_diamond_offer"; round: true; size: 160 }
    Paragraph { key: "tx_video_diamondText" }
    Section {
        AmountLine { visible: panel.txContent.shown; labelKey: "tx_store_getLabel"; part: panel.txContent; iconKey: "icon_diamond" }
        Fact { labelKey: "tx_video_leftToday"; part: panel.txSurplus }
    }
}
