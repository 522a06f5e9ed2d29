import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_heirloom_upStarDone"

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 14

        HeirloomFrame { parts: panel.before.parts; size: 130 }
        Picture { key: "icon_up"; size: 44; rotation: 90 }
        HeirloomFrame { parts: panel.after.parts; size: 160 }
    }
    Paragraph { part: panel.after.parts.txName; size: Theme.textTitle }
    Section { Paragraph { part: panel.after.parts.txSkill } }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_ok" }
}
