import QtQuick

// The deed of divorce, with a place for the fingerprint.
GameDialog {
    id: view

    titleKey: "tx_ui_fereBreakUpTitle"
    titleColour: Theme.slate

    Paragraph { part: view.panel.txTitle }
    Picture {
        part: view.panel.btnBreakUpPress
        size: 150
        rotation: part.enabled ? 0 : -6

        Behavior on rotation { NumberAnimation { duration: Theme.motion } }
        TapArea { part: view.panel.btnBreakUpPress }
    }
    Paragraph { key: "tx_ui_fereBreakUpPress"; ink: Theme.cinnabar }
}
