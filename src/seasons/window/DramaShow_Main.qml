import QtQuick
import QtQuick.Layouts

GameScreen {
    titleKey: "tx_ui_dramaTitle"
    spacing: 14
    extras: ActionButton { implicitHeight: 50; part: panel.btnRanklist; labelKey: "tx_ui_dramaRanklist"; iconKey: "menu_ranklist"; colour: Theme.slate }

    Rows { Layout.fillHeight: false; part: panel.listBtns; columns: 4; spacing: 6 }
    Plaque {
        Layout.fillWidth: true
        implicitHeight: 256
        color: Theme.ink

        Picture { anchors.fill: parent; anchors.margins: 8; part: panel.bg; cover: true; grey: panel.objHint.shown }
    }
    Paragraph { part: panel.txBg; size: Theme.textLarge - 2 }
    Section {
        color: Theme.card

        Fact { labelKey: "tx_ui_dramaOpenDays"; part: panel.txOpenDay }
        Fact { labelKey: "tx_ui_dramaGoal"; part: panel.txGoal; ink: Theme.cinnabar }
        Divider { visible: panel.txBan.shown; key: "tx_ui_dramaBans" }
        Paragraph { part: panel.txBan; size: Theme.textSmall }
    }
    Item { Layout.fillHeight: true }
    Paragraph { Layout.bottomMargin: 60; visible: panel.objHint.shown; key: "tx_ui_dramaClosed"; ink: Theme.muted }
    ActionButton {
        implicitWidth: 300
        part: panel.btnAD
        iconKey: "icon_video"
        colour: Theme.jade

        SequentialAnimation on scale {
            running: panel.btnAD.visible && panel.objBeckon.shown
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 1.06; duration: 450 }
            NumberAnimation { to: 1; duration: 450 }
        }
    }
    ActionButton { implicitWidth: 300; implicitHeight: 78; part: panel.btnStart; labelKey: "tx_ui_dramaStart"; note: panel.txLimitTime.text; textSize: Theme.textTitle }
}
