import QtQuick

GameDialog {
    id: hint

    readonly property bool open: panel.canChangllenge.shown

    title: panel.Text_Show.text
    actions: ActionButton {
        part: hint.panel.btnChallenge
        labelKey: "tx_poetry_enter"
        note: hint.panel.Text_Cost.text + Theme.word("tx_code_liang")
    }

    PastimeBanner { visible: hint.open; key: "pastime_poetry" }
    Paragraph { visible: hint.open; part: hint.panel.Text_Topic }
    Picture { visible: !hint.open; part: hint.panel.Img_NeedLevel; size: 130 }
    Paragraph { visible: !hint.open; key: "tx_poetry_needLevel" }
}
