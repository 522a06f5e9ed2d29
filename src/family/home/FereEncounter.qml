import QtQuick
import QtQuick.Layouts

// Somebody new, against the moon.
GameDialog {
    titleKey: "tx_ui_dateEncounterTitle"
    closePart: null

    Item {
        Layout.fillWidth: true
        implicitHeight: 300

        Rectangle { anchors.centerIn: parent; width: 280; height: width; radius: width / 2; color: Theme.well }
        FerePortrait { anchors.centerIn: parent; size: 300; part: panel.icon }
    }
    Paragraph { part: panel.txName; size: Theme.textTitle }
    Paragraph { part: panel.text }
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_ui_dateEncounterOk" }
}
