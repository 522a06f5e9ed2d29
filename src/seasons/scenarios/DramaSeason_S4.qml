import QtQuick

DramaPanel {
    id: view

    spacing: Theme.gap

    Section {
        Paragraph { part: view.panel.txEvent }
        Rows { visible: view.panel.eventEffects.count > 0; part: view.panel.eventEffects; columns: 3; spacing: 6 }
    }
    Section {
        visible: view.panel.objGood.shown

        Paragraph { part: view.panel.txGood; ink: Theme.cinnabar }
        Rows { part: view.panel.hoardEffects; columns: 3; spacing: 6 }
    }
    Divider { key: "tx_code_dramaCurGoodPrice_s4" }
    Rows { part: view.panel.listItem_GoodMul; columns: 3; spacing: 6 }
}
