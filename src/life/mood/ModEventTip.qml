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
        Bar { rotation: 180; fraction: Math.max(0, -view.panel.sdMood.value); colour: Theme.slate }
        Bar { fraction: Math.max(0, view.panel.sdMood.value); colour: Theme.cinnabar }
    }
    Paragraph { part: view.panel.tip_Text }
    Paragraph { visible: view.panel.objAvoid.shown; key: "tx_ui_moodAvoidTip"; size: Theme.textSmall; ink: Theme.muted }
    VideoOffer { video: view.panel.ad_Obj; ticket: view.panel.objBtn_FreeTicket; wallet: view.panel.m_StoreAndTicket }

    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_ui_moodAccept"; colour: view.panel.objAvoid.shown ? Theme.muted : Theme.cinnabar }
}
