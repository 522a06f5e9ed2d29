import QtQuick

GameDialog {
    titleKey: "tx_over_records"

    Paragraph { part: panel.record_UI; lineHeight: 1.4; horizontalAlignment: Text.AlignLeft }
}
