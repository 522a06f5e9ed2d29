import QtQuick

GameDialog {
    title: panel.Text_Name.text

    Medal { icon: panel.Img_Head; size: 160 }
    Paragraph { part: panel.Text_Logy }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_archiveGotIt" }
}
