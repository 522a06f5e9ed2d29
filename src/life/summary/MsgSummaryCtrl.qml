import QtQuick
import QtQuick.Layouts
import Ledger.Engine

GameDialog {
    id: view

    titleKey: "tx_summary_title"
    cardWidth: 500
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_summary_close" }

    Section {
        Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; part: view.panel.all_Income_text; size: Theme.textTitle }
    }
    Repeater {
        model: view.panel.listBox.rows
        Slot { required property Part row; Layout.fillWidth: true; part: row }
    }
}
