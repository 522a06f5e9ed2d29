import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    title: panel.txName.text
    actions: [
        ActionButton { part: view.panel.btnSeal; labelKey: "tx_bank_sell"; colour: Theme.muted },
        ActionButton { part: view.panel.btnFindHost; labelKey: "tx_bank_findManager" }
    ]

    Picture { key: "bank_main"; Layout.preferredWidth: 225; Layout.preferredHeight: 170 }
    Section {
        RowLayout {
            Fact { labelKey: "tx_bank_manager"; part: view.panel.txZhangguiName }
            Picture { part: view.panel.imgZhanggui; size: 34 }
        }
    }
    Paragraph { key: "tx_bank_managerNote"; size: Theme.textSmall; ink: Theme.muted }
}
