import QtQuick

GameDialog {
    id: view

    titleKey: "tx_login_title"

    Paragraph { key: "tx_login_explain"; ink: Theme.muted }
    GameInput { part: view.panel.nameInput; placeholderKey: "tx_login_name" }
    GameInput { part: view.panel.passwordInput; placeholderKey: "tx_login_password"; echoMode: TextInput.Password }
    Paragraph { part: view.panel.txProblem; ink: Theme.cinnabar }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_account_signIn" }
}
