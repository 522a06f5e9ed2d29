import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_notice_title"

    Picture { key: "online_notice"; size: 96 }
    Paragraph { key: "tx_notice_none"; visible: panel.txNoticeContent.text === ""; ink: Theme.muted }
    Paragraph { part: panel.txNoticeTitle; size: Theme.textTitle; ink: Theme.cinnabar }
    Paragraph { part: panel.txNoticeContent; horizontalAlignment: Text.AlignLeft }
    Label { part: panel.txNoteceDate; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; ink: Theme.muted }

    actions: ActionButton { part: panel.update_Btn; labelKey: "tx_notice_update" }
}
