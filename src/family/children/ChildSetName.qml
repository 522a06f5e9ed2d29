import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_ui_childBirthTitle"
    cardWidth: 500
    spacing: 8

    RowLayout {
        spacing: 14

        FerePortrait { part: panel.icon; size: panel.newborns.count > 1 ? 84 : 170 }
        ColumnLayout {
            Label { part: panel.txFereName; ink: Theme.muted }
            Paragraph { part: panel.txTitle; size: Theme.textLarge; ink: Theme.cinnabar; horizontalAlignment: Text.AlignLeft }
        }
    }
    Rows { part: panel.newborns }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_childAffirmName" }
}
