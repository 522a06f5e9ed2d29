import QtQuick
import QtQuick.Layouts

GameScreen {
    id: view

    title: panel.txName.text
    extras: Picture { part: view.panel.icon; size: 56 }

    Section {
        visible: view.panel.objResult.shown
        color: Theme.card
        padding: Theme.margin

        Thumbnail { part: view.panel.icon; size: 130; round: true }
        Paragraph { part: view.panel.txResultTitle; size: Theme.textTitle; ink: Theme.cinnabar }
        Paragraph { part: view.panel.txPlayerReward }
    }
    PastimeBanner { Layout.preferredHeight: 150 * Theme.tall; visible: Theme.tall > 0.5; key: "ranklist_board" }
    Fact { labelKey: "tx_ui_dramaRanklist"; part: view.panel.txRewardType; ink: Theme.muted }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Rows { anchors.fill: parent; part: view.panel.rows; spacing: 6; emptyKey: "tx_ui_dramaEmptyList" }
        Slot { anchors.fill: parent; part: view.panel.loader }
    }
    ActionButton { implicitWidth: 280; part: view.panel.btnLeave; labelKey: "tx_ui_dramaLeave" }
}
