import QtQuick
import QtQuick.Layouts

// The talent trees, a row each.
GameScreen {
    id: view

    titleKey: "tx_talent_title"
    extras: Purse { part: view.panel.txTalentPoint; iconKey: "icon_talent" }

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Label { key: "tx_talent_totalLevel" }
        Label { part: view.panel.txTalentLv; size: Theme.textTitle; ink: Theme.cinnabar }
        Label {
            Layout.fillWidth: true
            key: "tx_talent_motto"
            size: Theme.textSmall
            ink: Theme.muted
            horizontalAlignment: Text.AlignRight
        }
    }
    Rows { part: view.panel.trees }
}
