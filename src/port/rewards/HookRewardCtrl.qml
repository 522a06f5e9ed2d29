import QtQuick

// The rewards of renown, in the order in which they are reached.
GameScreen {
    id: view

    titleKey: "tx_port_rewardsTitle"
    extras: Label { part: view.panel.txLevel; size: Theme.textLarge; ink: Theme.card }

    Rows { part: view.panel.m_rewardList }
}
