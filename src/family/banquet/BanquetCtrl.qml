import QtQuick
import QtQuick.Layouts

GameScreen {
    id: view

    titleKey: "tx_banquet_title"
    extras: Purse { implicitWidth: 170; part: view.panel.textMoney }

    PastimeBanner { Layout.preferredHeight: 150 + 70 * Theme.tall; key: "pastime_banquet" }
    Section {
        color: Theme.card

        Fact { labelKey: "tx_banquet_level"; part: view.panel.text_level; ink: Theme.cinnabar }
        Fact { labelKey: "tx_banquet_maxReputation"; part: view.panel.text_MaxReputation }
    }
    Paragraph { key: "tx_banquet_explain"; size: Theme.textSmall; ink: Theme.muted }
    Rows { Layout.fillWidth: true; Layout.fillHeight: true; part: view.panel.m_BanquetBtns }
}
