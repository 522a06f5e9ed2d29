import QtQuick
import QtQuick.Layouts

GameDialog {
    title: panel.txTitle.text
    cardWidth: 440

    Picture { part: panel.portrait; size: 250 }
    RewardAmount { visible: panel.icon.shown; icon: panel.icon; amount: panel.txAmount }
    Slot { Layout.alignment: Qt.AlignCenter; part: panel.heirloom }
    Paragraph { part: panel.txWords }

    actions: ActionButton { part: panel.btnOK; labelKey: "tx_ui_ok" }
}
