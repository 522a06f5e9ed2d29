import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_ui_childBirthTitle"
    cardWidth: 500
    spacing: 8

    RowLayout {
        spacing: 14

        FerePortrait { part: view.panel.icon; size: view.panel.newborns.count > 1 ? 84 : 170 }
        ColumnLayout {
            Label { part: view.panel.txFereName; ink: Theme.muted }
            Paragraph { part: view.panel.txTitle; size: Theme.textLarge; ink: Theme.cinnabar; horizontalAlignment: Text.AlignLeft }
        }
    }
    Rows { part: view.panel.newborns }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_childAffirmName" }
}
