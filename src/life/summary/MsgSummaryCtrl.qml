import QtQuick
import QtQuick.Layouts
import Ledger.Engine

GameDialog {
    titleKey: "tx_summary_title"
    cardWidth: 500
    closePart: null
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_summary_close" }

    Section {
        Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; part: panel.all_Income_text; size: Theme.textTitle }
    }
    Repeater {
        model: panel.listBox.rows
        Slot { required property Part row; Layout.fillWidth: true; part: row }
    }
}
