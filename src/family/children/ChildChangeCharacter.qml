import QtQuick

GameDialog {
    titleKey: "tx_ui_childChangeTrait"

    Paragraph { key: "tx_ui_childChangeTraitTip" }
    Rows { part: panel.traits; columns: Math.max(1, panel.traits.count) }
    Paragraph { part: panel.txCount; ink: Theme.muted }
}
