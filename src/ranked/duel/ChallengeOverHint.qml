import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_duel_resultTitle"
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_ok" }

    Paragraph { part: view.panel.name_Text; size: Theme.textLarge }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 20

        Picture { key: view.panel.ShowWin.shown ? "duel_fireworks" : "duel_lost"; size: 96 }
        Label { part: view.panel.process_Text; size: Theme.textHuge + 12; ink: Theme.cinnabar }
        Picture { visible: view.panel.ShowWin.shown; key: "duel_fireworks"; size: 96; mirrored: true }
    }
    Divider { visible: view.panel.ShowWin.shown; key: "tx_duel_beaten" }
    Rows { part: view.panel.tf_Content; columns: 5; spacing: 6 }
    Paragraph { part: view.panel.Text_FailResult }
}
