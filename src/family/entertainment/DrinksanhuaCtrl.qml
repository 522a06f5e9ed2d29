import QtQuick

PastimeOffer {
    name: "drink"
    terms: Fact { labelKey: "tx_pastime_moodChange"; part: panel.mood_text; ink: Theme.cinnabar }
}
