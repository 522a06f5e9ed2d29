import QtQuick
import QtQuick.Layouts

// Somebody new, against the moon.
GameDialog {
    id: view

    titleKey: "tx_ui_dateEncounterTitle"
    closePart: null

    Item {
        Layout.fillWidth: true
        implicitHeight: 300

        Rectangle { anchors.centerIn: parent; width: 280; height: width; radius: width / 2; color: Theme.well }
        FerePortrait { anchors.centerIn: parent; size: 300; part: view.panel.icon }
    }
    Paragraph { part: view.panel.txName; size: Theme.textTitle }
    Paragraph { part: view.panel.text }
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_ui_dateEncounterOk" }
}
