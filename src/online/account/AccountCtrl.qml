import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_account_title"

    Picture { key: "online_cloud"; size: 140; visible: view.panel.notLogin.shown }
    Paragraph { key: "tx_account_invite"; visible: view.panel.notLogin.shown }

    RowLayout {
        visible: view.panel.hasLogin.shown
        spacing: Theme.gap

        Picture { key: "online_cloud" }
        Label { part: view.panel.accountName_text; Layout.fillWidth: true; size: Theme.textLarge }
        ActionButton { part: view.panel.btnLogout; labelKey: "tx_account_signOut"; colour: Theme.muted }
    }
    Section {
        visible: view.panel.hasLogin.shown
        padding: 16
        spacing: Theme.gap

        RowLayout {
            Label { key: "tx_account_copy"; Layout.fillWidth: true; size: Theme.textLarge; ink: Theme.cinnabar }
            ActionButton { part: view.panel.btnRefresh; labelKey: "tx_account_refresh"; colour: Theme.slate }
        }
        Divider {}
        Paragraph { part: view.panel.noData_Obj; Layout.margins: 24; ink: Theme.muted }
        ColumnLayout {
            visible: view.panel.hasData_Obj.shown
            spacing: Theme.gap

            Fact { labelKey: "tx_account_player"; part: view.panel.nickName_text }
            Fact { labelKey: "tx_account_time"; part: view.panel.time_text }
            Fact { labelKey: "tx_account_diamond"; part: view.panel.dia_text }
            Fact { labelKey: "tx_account_talent"; part: view.panel.point_text }
            Fact { labelKey: "tx_account_ticket"; part: view.panel.tick_text }
        }
    }
    Paragraph { key: "tx_account_wait"; visible: view.panel.loading_Obj.shown; ink: Theme.goldDark }

    actions: [
        ActionButton { part: view.panel.btnLogin; labelKey: "tx_account_signIn"; visible: view.panel.notLogin.shown },
        ActionButton {
            part: view.panel.downLoad_Btn
            labelKey: "tx_account_download"
            colour: Theme.slate
            visible: view.panel.hasLogin.shown && part.shown
        },
        ActionButton { part: view.panel.upLoad_Btn; labelKey: "tx_account_upload"; visible: view.panel.hasLogin.shown }
    ]
}
