import QtQuick

GameDialog {
    id: view

    titleKey: "tx_video_diamondTitle"
    actions: ActionButton {
        part: view.panel.btn
        label: view.panel.txCD.shown ? view.panel.txCD.text : Theme.word("tx_video_watch")
        iconKey: "icon_video"
    }

    Thumbnail { key: "shop_diamond_offer"; round: true; size: 160 }
    Paragraph { key: "tx_video_diamondText" }
    Section {
        AmountLine { visible: view.panel.txContent.shown; labelKey: "tx_store_getLabel"; part: view.panel.txContent; iconKey: "icon_diamond" }
        Fact { labelKey: "tx_video_leftToday"; part: view.panel.txSurplus }
    }
}
