import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    title: panel.txTitle.text
    cardWidth: 440

    Picture { part: view.panel.portrait; size: 250 }
    RewardAmount { visible: view.panel.icon.shown; icon: view.panel.icon; amount: view.panel.txAmount }
    Slot { Layout.alignment: Qt.AlignCenter; part: view.panel.heirloom }
    Paragraph { part: view.panel.txWords }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_ok" }
}
