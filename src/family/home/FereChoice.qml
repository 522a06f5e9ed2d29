import QtQuick
import QtQuick.Layouts

// Two portraits to choose between. It keeps its size while the player makes up his mind.
GameDialog {
    id: view

    titleKey: "tx_ui_fereChoiceTitle"
    cardWidth: 508

    Paragraph { part: view.panel.txWord }
    RowLayout {
        spacing: Theme.gap

        FereChoiceCard { part: view.panel.card1 }
        FereChoiceCard { part: view.panel.card2 }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 84

        Paragraph { anchors.fill: parent; verticalAlignment: Text.AlignVCenter; part: view.panel.txSkill }
        Paragraph { anchors.fill: parent; verticalAlignment: Text.AlignVCenter; part: view.panel.txTip; ink: Theme.muted }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touch

        Label { anchors.centerIn: parent; visible: !view.panel.btnOK.shown; key: "tx_ui_fereChoiceHint"; ink: Theme.muted }
        ActionButton { anchors.centerIn: parent; width: 240; part: view.panel.btnOK; labelKey: "tx_ui_fereChoiceOk" }
    }
}
