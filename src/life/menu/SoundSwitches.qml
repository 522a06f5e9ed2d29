import QtQuick

// The two switches of a SettingsMenu, whose parts are `parts`.
Section {
    id: switches

    required property var parts

    spacing: 0

    GameSwitch {
        part: switches.parts.btnBgSound
        labelKey: "tx_settings_music"
        Label { x: parent.width - 112; height: parent.height; text: parent.part.text; ink: Theme.muted }
    }
    GameSwitch {
        part: switches.parts.btnSound
        labelKey: "tx_settings_sound"
        Label { x: parent.width - 112; height: parent.height; text: parent.part.text; ink: Theme.muted }
    }
}
