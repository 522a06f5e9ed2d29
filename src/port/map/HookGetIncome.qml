import QtQuick

// A trip's pay, which rises from the berth and fades.
View {
    Card {
        readonly property real progress: panel.m_Animator.value

        x: Math.min(parent.width - width, panel.place.values[0] - width / 2)
        y: panel.place.values[1] - 60 - 50 * progress
        width: pay.width + 14
        height: 28
        radius: 14
        visible: panel.m_Animator.checked
        opacity: Math.min(1, 4 * (1 - progress))

        Amount { id: pay; x: 3; anchors.verticalCenter: parent.verticalCenter; part: panel.income_text; iconKey: "port_money"; size: Theme.textSmall }
    }
}
