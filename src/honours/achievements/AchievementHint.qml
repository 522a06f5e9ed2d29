import QtQuick

GameDialog {
    titleKey: "tx_ui_honourGained"

    Medal { icon: panel.Img_Icon; size: 180 }
    Paragraph { part: panel.Text_desc; horizontalAlignment: Text.AlignHCenter; lineHeight: 1.4 }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_honourAccept" }
}
