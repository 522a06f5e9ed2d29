import QtQuick

GameDialog {
    titleKey: "tx_settings_help"

    Paragraph { key: "tx_settings_helpText"; size: Theme.textBody - 1; lineHeight: 1.1 }
}
