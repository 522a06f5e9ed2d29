import QtQuick
import QtQuick.Layouts

GameScreen {
    id: view

    titleKey: "tx_ui_dramaTitle"
    spacing: 14
    extras: ActionButton { implicitHeight: 50; part: view.panel.btnRanklist; labelKey: "tx_ui_dramaRanklist"; iconKey: "menu_ranklist"; colour: Theme.slate }

    Rows { Layout.fillHeight: false; part: view.panel.listBtns; columns: 4; spacing: 6 }
    Plaque {
        Layout.fillWidth: true
        // The scenes are drawn taller than a 9:16 screen shows, with more sky above, for a taller one.
        implicitHeight: 256 + 200 * Theme.tall
        color: Theme.ink

        Picture { anchors.fill: parent; anchors.margins: 8; part: view.panel.bg; cover: true; grey: view.panel.objHint.shown }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 14

        // The emblem on its mat, greyed with the scene on a day that the scenario is closed.
        Rectangle {
            implicitWidth: 92
            implicitHeight: 92
            radius: width / 2
            color: Theme.well

            Picture { anchors.fill: parent; anchors.margins: 11; part: view.panel.icon; grey: view.panel.objHint.shown }
        }
        Paragraph { part: view.panel.txBg; size: Theme.textLarge - 2 }
    }
    Section {
        color: Theme.card

        Fact { labelKey: "tx_ui_dramaOpenDays"; part: view.panel.txOpenDay }
        Fact { labelKey: "tx_ui_dramaGoal"; part: view.panel.txGoal; ink: Theme.cinnabar }
        Divider { visible: view.panel.txBan.shown; key: "tx_ui_dramaBans" }
        Paragraph { part: view.panel.txBan; size: Theme.textSmall }
    }
    Item { Layout.fillHeight: true }
    Paragraph { Layout.bottomMargin: 60; visible: view.panel.objHint.shown; key: "tx_ui_dramaClosed"; ink: Theme.muted }
    ActionButton {
        implicitWidth: 300
        part: view.panel.btnAD
        iconKey: "icon_video"
        colour: Theme.jade

        SequentialAnimation on scale {
            running: view.panel.btnAD.visible && view.panel.objBeckon.shown
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 1.06; duration: 450 }
            NumberAnimation { to: 1; duration: 450 }
        }
    }
    ActionButton { implicitWidth: 300; implicitHeight: 78; part: view.panel.btnStart; labelKey: "tx_ui_dramaStart"; note: view.panel.txLimitTime.text; textSize: Theme.textTitle }
}
