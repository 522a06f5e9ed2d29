import QtQuick

// The deed of divorce, with a place for the fingerprint.
GameDialog {
    titleKey: "tx_ui_fereBreakUpTitle"
    titleColour: Theme.slate

    Paragraph { part: panel.txTitle }
    Picture {
        part: panel.btnBreakUpPress
        size: 150
        rotation: part.enabled ? 0 : -6

        Behavior on rotation { NumberAnimation { duration: Theme.motion } }
        TapArea { part: panel.btnBreakUpPress }
    }
    Paragraph { key: "tx_ui_fereBreakUpPress"; ink: Theme.cinnabar }
}
