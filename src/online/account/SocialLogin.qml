import QtQuick

GameDialog {
    titleKey: "tx_login_title"

    Paragraph { key: "tx_login_explain"; ink: Theme.muted }
    GameInput { part: panel.nameInput; placeholderKey: "tx_login_name" }
    GameInput { part: panel.passwordInput; placeholderKey: "tx_login_password"; echoMode: TextInput.Password }
    Paragraph { part: panel.txProblem; ink: Theme.cinnabar }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_account_signIn" }
}
