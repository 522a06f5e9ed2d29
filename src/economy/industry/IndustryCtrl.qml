import QtQuick

// The player's plots, two abreast, in a landscape.
View {
    id: page

    // Under a full map only scraps of it would show between the plots.
    Picture { anchors.fill: parent; visible: !plots.interactive; key: "industry_landscape"; cover: true }
    // Room below the last row, so that scrolled to the end it stands clear of the God of Wealth's button.
    Rows {
        id: plots

        anchors.fill: parent
        anchors.margins: 12
        bottomMargin: offer.visible ? offer.height : 0
        part: page.panel.tf_Content
        columns: 2
        spacing: 12
    }

    // The God of Wealth appears in the middle and flies to his corner, where his button then glints.
    Picture {
        readonly property real grown: Math.min(1, page.panel.ani_AD.value * 4)
        readonly property real flown: Math.max(0, page.panel.ani_AD.value * 2.5 - 1.5)

        x: (1 - flown) * (page.width - width) / 2 + flown * (offer.x + (offer.width - width) / 2)
        y: (1 - flown) * (page.height - height) / 2 + flown * (offer.y + (offer.size - height) / 2)
        visible: page.panel.ani_AD.checked && page.panel.ani_AD.state === "industryADBtn"
        key: "wealth_god"
        size: 260
        scale: grown * (1 - 0.78 * flown)
    }
    IconButton {
        id: offer

        x: page.width - width - 6
        y: page.height - height - 6
        part: page.panel.btnADIndustry
        iconKey: "wealth_god"
        labelKey: "tx_industry_bonus"
        size: 76
        rotation: 10 * Math.sin(6 * Math.PI * page.panel.ani_AD.value)
    }
}
