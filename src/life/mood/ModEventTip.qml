import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    readonly property bool elated: panel.objElated.shown

    titleKey: elated ? "tx_ui_moodHighTitle" : "tx_ui_moodLowTitle"
    titleColour: elated ? Theme.cinnabar : Theme.slate

    Thumbnail { key: view.elated ? "mood_high" : "mood_low"; size: 170; round: true }
    RowLayout {
        spacing: 4

        Label { Layout.rightMargin: 6; key: "tx_game_mood"; ink: Theme.muted }
        // As on the top bar: calm in the middle, joy to the right and gloom to the left, and the ends where a mood
        // event strikes tinted and notched.
        Rectangle {
            id: gauge

            readonly property real swing: view.panel.sdMood.value
            readonly property real gloomEnd: width * view.panel.gloomMark.fraction
            readonly property real elationStart: width * view.panel.elationMark.fraction

            Layout.fillWidth: true
            implicitHeight: 16
            radius: 8
            color: Theme.well
            border.color: Theme.line

            Rectangle { width: gauge.gloomEnd; height: gauge.height; radius: 8; color: Theme.alpha(Theme.slate, 0.2) }
            Rectangle {
                x: gauge.elationStart
                width: gauge.width - x
                height: gauge.height
                radius: 8
                color: Theme.alpha(Theme.cinnabar, 0.2)
            }
            Rectangle {
                x: gauge.swing > 0 ? gauge.width / 2 : gauge.width / 2 - width
                width: gauge.width / 2 * Math.min(1, Math.abs(gauge.swing))
                height: gauge.height
                radius: 6
                color: gauge.swing > 0 ? Theme.cinnabar : Theme.slate
            }
            Rectangle { anchors.centerIn: parent; width: 3; height: 24; radius: 1.5; color: Theme.ink }
            Rectangle { x: gauge.gloomEnd - 1; y: -4; width: 2; height: 24; visible: gauge.gloomEnd > 0; color: Theme.goldDark }
            Rectangle {
                x: gauge.elationStart - 1
                y: -4
                width: 2
                height: 24
                visible: gauge.elationStart < gauge.width
                color: Theme.goldDark
            }
        }
    }
    Paragraph { part: view.panel.tip_Text }
    Paragraph { visible: view.panel.objAvoid.shown; key: "tx_ui_moodAvoidTip"; size: Theme.textSmall; ink: Theme.muted }
    VideoOffer { video: view.panel.ad_Obj; ticket: view.panel.objBtn_FreeTicket; wallet: view.panel.m_StoreAndTicket }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_moodAccept"; colour: view.panel.objAvoid.shown ? Theme.muted : Theme.cinnabar }
}
