import QtQuick

GameDialog {
    id: view

    property alias questionKey: question.key

    titleKey: "tx_retire_confirmTitle"
    closePart: null
    actions: [
        ActionButton { part: view.panel.btnClose; labelKey: "tx_retire_no"; colour: Theme.muted },
        ActionButton { part: view.panel.btnOK; labelKey: "tx_retire_yes" }
    ]

    Picture { key: "scene_retirement"; implicitWidth: 420; implicitHeight: 190 }
    Paragraph { id: question; key: "tx_retire_confirm" }
}
