import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_duel_resultTitle"
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_ok" }

    Paragraph { part: panel.name_Text; size: Theme.textLarge }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 20

        Picture { key: panel.ShowWin.shown ? "duel_fireworks" : "duel_lost"; size: 96 }
        Label { part: panel.process_Text; size: Theme.textHuge + 12; ink: Theme.cinnabar }
        Picture { visible: panel.ShowWin.shown; key: "duel_fireworks"; size: 96; mirrored: true }
    }
    Divider { visible: panel.ShowWin.shown; key: "tx_duel_beaten" }
    Rows { part: panel.tf_Content; columns: 5; spacing: 6 }
    Paragraph { part: panel.Text_FailResult }
}
