import QtQuick

PastimeOffer {
    id: view

    name: "drink"
    terms: Fact { labelKey: "tx_pastime_moodChange"; part: view.panel.mood_text; ink: Theme.jade }
}
