import QtQuick
import QtQuick.Layouts

// An heirloom's skill, with its values at every star.
GameDialog {
    id: view

    titleKey: "tx_ui_archiveHeirlooms"

    Slot { Layout.alignment: Qt.AlignCenter; part: view.panel.display }
    Paragraph { part: view.panel.Text_skillDescribe }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_archiveGotIt" }
}
