import QtQuick

PastimeOffer {
    name: "talk"
    titleColour: Theme.slate
    terms: Fact { labelKey: "tx_pastime_moodChange"; part: panel.mood_text; ink: Theme.slate }
}
