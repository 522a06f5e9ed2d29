import QtQuick

PastimeOffer {
    id: view

    name: "talk"
    titleColour: Theme.slate
    terms: Fact { labelKey: "tx_pastime_moodChange"; part: view.panel.mood_text; ink: Theme.cinnabar }
}
