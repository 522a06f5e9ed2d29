import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_heirloom_tenResult"

    // Nine in a square, and the tenth alone under them.
    Rows { Layout.leftMargin: 40; Layout.rightMargin: 40; part: view.panel.results; columns: 3; spacing: 8 }
    Rows { Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: false; Layout.preferredWidth: 120; part: view.panel.tenth }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_heirloom_take" }
}
