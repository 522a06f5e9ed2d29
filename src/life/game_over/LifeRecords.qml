import QtQuick

GameDialog {
    titleKey: "tx_over_records"

    Thumbnail { key: "icon_ledger"; round: true; size: 120 }
    Paragraph { part: panel.record_UI; lineHeight: 1.4; horizontalAlignment: Text.AlignLeft }
}
