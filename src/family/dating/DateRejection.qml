import QtQuick
import QtQuick.Layouts

// A refusal, and for a price its reason.
GameDialog {
    titleKey: "tx_ui_dateRejectTitle"
    titleColour: Theme.slate
    cardWidth: 504

    FerePortrait { part: panel.imgReject; size: 200 }
    Paragraph { part: panel.txReject }
    Section {
        visible: panel.txCondition.shown

        Paragraph { part: panel.txCondition; ink: Theme.cinnabar }
    }
    ActionButton { Layout.fillWidth: true; part: panel.btnExplainReject }
}
