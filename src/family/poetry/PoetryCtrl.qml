import QtQuick
import QtQuick.Layouts

GameScreen {
    id: view

    titleKey: "tx_poetry_title"
    extras: [
        Label { part: view.panel.textMoney; ink: Theme.card },
        Picture { part: view.panel.img_LV; size: 52 }
    ]

    PastimeBanner { Layout.preferredHeight: 150; key: "pastime_poetry" }
    Paragraph { key: "tx_poetry_explain"; size: Theme.textSmall; ink: Theme.muted }
    Rows { Layout.fillWidth: true; Layout.fillHeight: true; part: view.panel.PoetryBtnList }
}
