import QtQuick
import QtQuick.Layouts
import Ledger.Engine

GameDialog {
    id: view

    titleKey: "tx_summary_title"
    cardWidth: 500
    closePart: null
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_summary_close" }
    // The coins fall on the ledger's page, behind its sums.
    backdrop: CoinRain {
        progress: view.panel.rain.value
        coins: ({ Light: 8, Steady: 20, Heavy: 44 })[view.panel.rain.state] ?? 0
    }

    Section {
        Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; part: view.panel.all_Income_text; size: Theme.textTitle }
    }
    Repeater {
        model: view.panel.listBox.rows
        Slot { required property Part row; Layout.fillWidth: true; part: row }
    }
}
