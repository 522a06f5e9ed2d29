import QtQuick
import QtQuick.Layouts

// An annoyed spouse and the price of peace.
RowCard {
    id: view

    FereHead { part: view.panel.icon; size: 76 }
    ColumnLayout {
        spacing: 2

        Label { Layout.fillWidth: true; part: view.panel.txName }
        Label { Layout.fillWidth: true; visible: text !== ""; part: view.panel.txCost; size: Theme.textSmall; ink: Theme.muted }
    }
    ActionButton { part: view.panel.btnPacify; labelKey: "tx_ui_ferePacify"; colour: Theme.jade }
    Amount { visible: view.panel.hasPacify.shown; iconKey: "fere_heart"; text: Theme.word("tx_ui_ferePacified"); ink: Theme.jade }
}
