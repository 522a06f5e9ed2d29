import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ui_childChangeTrait"

    Paragraph { key: "tx_ui_childChangeTraitTip" }
    Rows { part: view.panel.traits; columns: Math.max(1, view.panel.traits.count) }
    Paragraph { part: view.panel.txCount; ink: Theme.muted }
}
