import QtQuick

DramaPanel {
    Rows { part: panel.listItem }
    Paragraph { visible: panel.txBoundary.shown; key: "tx_ui_dramaNoTask"; size: Theme.textSmall; ink: Theme.muted }
    Paragraph { part: panel.txBoundary1 }
    Paragraph { part: panel.txBoundary2 }

    actions: ActionButton { part: panel.btnRefine; labelKey: "tx_ui_dramaRefine"; note: panel.txCost.text }
}
