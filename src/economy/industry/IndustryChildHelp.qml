import QtQuick

// How a kind of business earns and fails.
GameDialog {
    id: view

    titleKey: "tx_industry_helpTitle"

    Paragraph { part: view.panel.context_text }
}
