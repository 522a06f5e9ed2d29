import QtQuick

DramaPanel {
    spacing: Theme.gap

    Section {
        Paragraph { part: panel.txEvent }
        Rows { visible: panel.eventEffects.count > 0; part: panel.eventEffects; columns: 3; spacing: 6 }
    }
    Section {
        visible: panel.objGood.shown

        Paragraph { part: panel.txGood; ink: Theme.cinnabar }
        Rows { part: panel.hoardEffects; columns: 3; spacing: 6 }
    }
    Divider { key: "tx_code_dramaCurGoodPrice_s4" }
    Rows { part: panel.listItem_GoodMul; columns: 3; spacing: 6 }
}
