import QtQuick

GameDialog {
    id: view

    title: panel.Text_Name.text

    Medal { icon: view.panel.Img_Head; size: 160 }
    Paragraph { part: view.panel.Text_Logy }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_archiveGotIt" }
}
