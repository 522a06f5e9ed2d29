import QtQuick

// A trip's pay, which rises from the berth.
View {
    id: view

    Card {
        readonly property real progress: view.panel.m_Animator.value

        x: Math.min(parent.width - width, view.panel.place.values[0] - width / 2)
        y: view.panel.place.values[1] - 60 - 50 * progress
        width: pay.width + 14
        height: 28
        radius: 14
        // It goes at once when it has risen: one half faded over the ships could not be read.
        visible: view.panel.m_Animator.checked

        Amount { id: pay; x: 3; anchors.verticalCenter: parent.verticalCenter; part: view.panel.income_text; iconKey: "port_money"; size: Theme.textSmall }
    }
}
