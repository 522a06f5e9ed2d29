import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_account_title"

    Picture { key: "online_cloud"; size: 140; visible: panel.notLogin.shown }
    Paragraph { key: "tx_account_invite"; visible: panel.notLogin.shown }

    RowLayout {
        visible: panel.hasLogin.shown
        spacing: Theme.gap

        Picture { key: "online_cloud" }
        Label { part: panel.accountName_text; Layout.fillWidth: true; size: Theme.textLarge }
        ActionButton { part: panel.btnLogout; labelKey: "tx_account_signOut"; colour: Theme.muted }
    }
    Section {
        visible: panel.hasLogin.shown
        padding: 16
        spacing: Theme.gap

        RowLayout {
            Label { key: "tx_account_copy"; Layout.fillWidth: true; size: Theme.textLarge; ink: Theme.cinnabar }
            ActionButton { part: panel.btnRefresh; labelKey: "tx_account_refresh"; colour: Theme.slate }
        }
        Divider {}
        Paragraph { part: panel.noData_Obj; Layout.margins: 24; ink: Theme.muted }
        ColumnLayout {
            visible: panel.hasData_Obj.shown
            spacing: Theme.gap

            Fact { labelKey: "tx_account_player"; part: panel.nickName_text }
            Fact { labelKey: "tx_account_time"; part: panel.time_text }
            Fact { labelKey: "tx_account_diamond"; part: panel.dia_text }
            Fact { labelKey: "tx_account_talent"; part: panel.point_text }
            Fact { labelKey: "tx_account_ticket"; part: panel.tick_text }
        }
    }
    Paragraph { key: "tx_account_wait"; visible: panel.loading_Obj.shown; ink: Theme.goldDark }

    actions: [
        ActionButton { part: panel.btnLogin; labelKey: "tx_account_signIn"; visible: panel.notLogin.shown },
        ActionButton {
            part: panel.downLoad_Btn
            labelKey: "tx_account_download"
            colour: Theme.slate
            visible: panel.hasLogin.shown && part.shown
        },
        ActionButton { part: panel.upLoad_Btn; labelKey: "tx_account_upload"; visible: panel.hasLogin.shown }
    ]
}
