import QtQuick

GameDialog {
    id: view

    titleKey: "tx_over_records"

    Thumbnail { key: "icon_ledger"; round: true; size: 120 }
    Paragraph { part: view.panel.record_UI; lineHeight: 1.4; horizontalAlignment: Text.AlignLeft }
}
