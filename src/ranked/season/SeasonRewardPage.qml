import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_code_QualifyingRewardTabTitle"
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_claim" }

    Picture { part: view.panel.logoSeason_reward }
    Paragraph { part: view.panel.txSeasonTitle; ink: Theme.muted }
    Paragraph { part: view.panel.txPreWord; size: Theme.textLarge; ink: Theme.cinnabar }
    Slot { Layout.alignment: Qt.AlignHCenter; part: view.panel.prize }
    Paragraph { visible: text !== ""; part: view.panel.txAfterWord }
}
