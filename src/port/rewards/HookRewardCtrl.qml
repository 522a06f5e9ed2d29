import QtQuick

// The rewards of renown, in the order in which they are reached.
GameScreen {
    titleKey: "tx_port_rewardsTitle"
    extras: Label { part: panel.txLevel; size: Theme.textLarge; ink: Theme.card }

    Rows { part: panel.m_rewardList }
}
