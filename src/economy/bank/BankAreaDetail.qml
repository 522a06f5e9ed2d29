import QtQuick
import QtQuick.Layouts

GameDialog {
    title: panel.txName.text
    actions: [
        ActionButton { part: panel.btnBuild; labelKey: "tx_bank_openBranch" },
        ActionButton { part: panel.btnSeal; labelKey: "tx_bank_sell"; colour: Theme.slate }
    ]

    RowLayout {
        spacing: 18
        Thumbnail { part: panel.icon; size: 150 }
        ColumnLayout {
            spacing: 14
            Label { Layout.fillWidth: true; part: panel.txBuildCost; ink: Theme.cinnabar }
            Label { Layout.fillWidth: true; part: panel.txMarketAmount }
            Label { Layout.fillWidth: true; part: panel.txSuck; ink: Theme.jade }
            Label { Layout.fillWidth: true; part: panel.txSuckSpeed }
        }
    }
    Paragraph { key: "tx_bank_branchNote"; size: Theme.textSmall; ink: Theme.muted }
}
