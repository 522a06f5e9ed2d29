import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_settings_title"
    cardWidth: 420

    SoundSwitches { parts: view.panel }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnCareer; labelKey: "tx_career_title"; colour: Theme.jade }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnAnnounce; labelKey: "tx_settings_announce"; colour: Theme.slate }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnAccount; labelKey: "tx_settings_account"; colour: Theme.slate }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnRename; labelKey: "tx_settings_rename"; colour: Theme.slate }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnAbout; labelKey: "tx_settings_about"; colour: Theme.slate }
}
