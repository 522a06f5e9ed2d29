import QtQuick

GameDialog {
    id: view

    titleKey: "tx_ui_honourGained"

    Medal { icon: view.panel.Img_Icon; size: 180 }
    Paragraph { part: view.panel.Text_desc; horizontalAlignment: Text.AlignHCenter; lineHeight: 1.4 }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_honourAccept" }
}
