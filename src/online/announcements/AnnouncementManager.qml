import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_notice_title"

    Picture { key: "online_notice"; size: 96 }
    Paragraph { key: "tx_notice_none"; visible: view.panel.txNoticeContent.text === ""; ink: Theme.muted }
    Paragraph { part: view.panel.txNoticeTitle; size: Theme.textTitle; ink: Theme.cinnabar }
    Paragraph { part: view.panel.txNoticeContent; horizontalAlignment: Text.AlignLeft }
    Label { part: view.panel.txNoteceDate; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; ink: Theme.muted }

    actions: ActionButton { part: view.panel.update_Btn; labelKey: "tx_notice_update" }
}
