import QtQuick
import QtQuick.Layouts

// A refusal, and for a price its reason.
GameDialog {
    id: view

    titleKey: "tx_ui_dateRejectTitle"
    titleColour: Theme.slate
    cardWidth: 504

    FerePortrait { part: view.panel.imgReject; size: 200 }
    Paragraph { part: view.panel.txReject }
    Section {
        visible: view.panel.txCondition.shown

        Paragraph { part: view.panel.txCondition; ink: Theme.cinnabar }
    }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnExplainReject }
}
