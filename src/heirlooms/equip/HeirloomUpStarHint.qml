import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_heirloom_upStarDone"

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 14

        HeirloomFrame { parts: view.panel.before.parts; size: 130 }
        Picture { key: "icon_up"; size: 44; rotation: 90 }
        HeirloomFrame { parts: view.panel.after.parts; size: 160 }
    }
    Paragraph { part: view.panel.after.parts.txName; size: Theme.textTitle }
    Section { Paragraph { part: view.panel.after.parts.txSkill } }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_ok" }
}
