import QtQuick

DramaPanel {
    id: view

    Rows { part: view.panel.listItem }
    Paragraph { visible: view.panel.txBoundary.shown; key: "tx_ui_dramaNoTask"; size: Theme.textSmall; ink: Theme.muted }
    Paragraph { part: view.panel.txBoundary1 }
    Paragraph { part: view.panel.txBoundary2 }

    actions: ActionButton { part: view.panel.btnRefine; labelKey: "tx_ui_dramaRefine"; note: view.panel.txCost.text }
}
