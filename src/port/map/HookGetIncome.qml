import QtQuick

// A trip's pay, which rises from the berth and fades.
View {
    Amount {
        readonly property real progress: panel.m_Animator.value

        x: Math.min(parent.width - width, panel.place.values[0] - width / 2)
        y: panel.place.values[1] - 56 - 44 * progress
        visible: panel.m_Animator.checked
        opacity: Math.min(1, 3 * (1 - progress))
        part: panel.income_text
        iconKey: "port_money"
    }
}
