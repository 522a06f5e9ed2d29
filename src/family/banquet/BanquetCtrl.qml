import QtQuick
import QtQuick.Layouts

GameScreen {
    titleKey: "tx_banquet_title"
    extras: Purse { implicitWidth: 170; part: panel.textMoney }

    PastimeBanner { Layout.preferredHeight: 150; key: "pastime_banquet" }
    Section {
        color: Theme.card

        Fact { labelKey: "tx_banquet_level"; part: panel.text_level; ink: Theme.cinnabar }
        Fact { labelKey: "tx_banquet_maxReputation"; part: panel.text_MaxReputation }
    }
    Paragraph { key: "tx_banquet_explain"; size: Theme.textSmall; ink: Theme.muted }
    Rows { Layout.fillWidth: true; Layout.fillHeight: true; part: panel.m_BanquetBtns }
}
