import QtQuick

// How a kind of business earns and fails.
GameDialog {
    titleKey: "tx_industry_helpTitle"

    Paragraph { part: panel.context_text }
}
