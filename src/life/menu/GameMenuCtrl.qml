import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_settings_title"
    cardWidth: 420

    SoundSwitches { parts: panel }
    ActionButton { Layout.fillWidth: true; part: panel.btnHelp; labelKey: "tx_settings_help"; colour: Theme.slate }
    ActionButton { Layout.fillWidth: true; part: panel.btnAbout; labelKey: "tx_settings_about"; colour: Theme.slate }
    ActionButton { Layout.fillWidth: true; part: panel.btnRetire; labelKey: "tx_settings_retire" }
}
