import QtQuick

// The root of a pastime's view. `name` chooses its picture and words; `terms` are what it brings.
GameDialog {
    id: offer

    property string name
    property alias terms: section.content

    titleKey: "tx_pastime_" + name
    actions: ActionButton {
        part: offer.panel.btnCost
        labelKey: offer.titleKey + "Do"
        note: offer.panel.cost_text.text + Theme.word("tx_code_liang")
    }

    Picture { key: "pastime_" + offer.name; size: 150 }
    Paragraph { part: offer.panel.content_text }
    Section {
        id: section

        Fact { labelKey: "tx_pastime_moodNow"; part: offer.panel.txMoodNow }
    }
}
