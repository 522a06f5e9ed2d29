import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    title: panel.txName.text
    actions: [
        ActionButton { part: view.panel.btnBuild; labelKey: "tx_bank_openBranch" },
        ActionButton { part: view.panel.btnSeal; labelKey: "tx_bank_sell"; colour: Theme.slate }
    ]

    RowLayout {
        spacing: 18
        Thumbnail { part: view.panel.icon; size: 150 }
        ColumnLayout {
            spacing: 14
            Label { Layout.fillWidth: true; part: view.panel.txBuildCost; ink: Theme.cinnabar }
            Label { Layout.fillWidth: true; part: view.panel.txMarketAmount }
            Label { Layout.fillWidth: true; part: view.panel.txSuck; ink: Theme.jade }
            Label { Layout.fillWidth: true; part: view.panel.txSuckSpeed }
        }
    }
    Paragraph { key: "tx_bank_branchNote"; size: Theme.textSmall; ink: Theme.muted }
}
