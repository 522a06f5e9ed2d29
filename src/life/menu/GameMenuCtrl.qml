import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_settings_title"
    cardWidth: 420

    SoundSwitches { parts: view.panel }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnHelp; labelKey: "tx_settings_help"; colour: Theme.slate }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnAbout; labelKey: "tx_settings_about"; colour: Theme.slate }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnRetire; labelKey: "tx_settings_retire" }
}
