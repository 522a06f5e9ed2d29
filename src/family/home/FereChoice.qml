import QtQuick
import QtQuick.Layouts

// Two portraits to choose between. It keeps its size while the player makes up his mind.
GameDialog {
    titleKey: "tx_ui_fereChoiceTitle"
    cardWidth: 508

    Paragraph { part: panel.txWord }
    RowLayout {
        spacing: Theme.gap

        FereChoiceCard { part: panel.card1 }
        FereChoiceCard { part: panel.card2 }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 84

        Paragraph { anchors.fill: parent; verticalAlignment: Text.AlignVCenter; part: panel.txSkill }
        Paragraph { anchors.fill: parent; verticalAlignment: Text.AlignVCenter; part: panel.txTip; ink: Theme.muted }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touch

        Label { anchors.centerIn: parent; visible: !panel.btnOK.shown; key: "tx_ui_fereChoiceHint"; ink: Theme.muted }
        ActionButton { anchors.centerIn: parent; width: 240; part: panel.btnOK; labelKey: "tx_ui_fereChoiceOk" }
    }
}
