import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_settings_title"
    cardWidth: 420

    SoundSwitches { parts: panel }
    ActionButton { Layout.fillWidth: true; part: panel.btnCareer; labelKey: "tx_career_title"; colour: Theme.jade }
    ActionButton { Layout.fillWidth: true; part: panel.btnAnnounce; labelKey: "tx_settings_announce"; colour: Theme.slate }
    ActionButton { Layout.fillWidth: true; part: panel.btnAccount; labelKey: "tx_settings_account"; colour: Theme.slate }
    ActionButton { Layout.fillWidth: true; part: panel.btnRename; labelKey: "tx_settings_rename"; colour: Theme.slate }
    ActionButton { Layout.fillWidth: true; part: panel.btnAbout; labelKey: "tx_settings_about"; colour: Theme.slate }
}
