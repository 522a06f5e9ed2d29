import QtQuick
import QtQuick.Layouts

// An heirloom's skill, with its values at every star.
GameDialog {
    titleKey: "tx_ui_archiveHeirlooms"

    Slot { Layout.alignment: Qt.AlignCenter; part: panel.display }
    Paragraph { part: panel.Text_skillDescribe }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_archiveGotIt" }
}
