import QtQuick

GameDialog {
    titleKey: "tx_settings_about"

    Picture { key: "icon_ledger"; size: 120 }
    Paragraph { key: "tx_settings_aboutText" }
}
