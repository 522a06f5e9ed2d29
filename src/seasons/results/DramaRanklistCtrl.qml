import QtQuick
import QtQuick.Layouts

GameScreen {
    title: panel.txName.text
    extras: Picture { part: panel.icon; size: 56 }

    Section {
        visible: panel.objResult.shown
        color: Theme.card
        padding: Theme.margin

        Thumbnail { part: panel.icon; size: 130; round: true }
        Paragraph { part: panel.txResultTitle; size: Theme.textTitle; ink: Theme.cinnabar }
        Paragraph { part: panel.txPlayerReward }
    }
    Fact { labelKey: "tx_ui_dramaRanklist"; part: panel.txRewardType; ink: Theme.muted }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Rows { anchors.fill: parent; part: panel.rows; spacing: 6; emptyKey: "tx_ui_dramaEmptyList" }
        Slot { anchors.fill: parent; part: panel.loader }
    }
    ActionButton { implicitWidth: 280; part: panel.btnLeave; labelKey: "tx_ui_dramaLeave" }
}
