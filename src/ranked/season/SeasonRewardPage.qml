import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_code_QualifyingRewardTabTitle"
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_claim" }

    Picture { part: panel.logoSeason_reward }
    Paragraph { part: panel.txSeasonTitle; ink: Theme.muted }
    Paragraph { part: panel.txPreWord; size: Theme.textLarge; ink: Theme.cinnabar }
    Slot { Layout.alignment: Qt.AlignHCenter; part: panel.prize }
    Paragraph { visible: text !== ""; part: panel.txAfterWord }
}
