import QtQuick
import QtQuick.Layouts

GameDialog {
    title: panel.objResult.shown ? panel.txContent_resultTitlte.text : Theme.word("tx_ui_dailyEventTitle")
    closePart: null

    Thumbnail { part: panel.imgEvent; size: 170; round: true }

    Paragraph { part: panel.txContent_event; size: Theme.textLarge - 2 }
    ActionButton { Layout.fillWidth: true; implicitHeight: 74; part: panel.btnYes; note: panel.txContent_yesProperty.text }
    ActionButton { Layout.fillWidth: true; implicitHeight: 74; part: panel.btnNo; note: panel.txContent_noProperty.text; colour: Theme.slate }

    Paragraph { part: panel.txContent_result; size: Theme.textLarge - 2 }
    Section {
        visible: panel.txContent_resultProperty.shown

        Paragraph { part: panel.txContent_resultProperty }
    }
    Paragraph { part: panel.txContent_resltRate; size: Theme.textSmall; ink: Theme.muted }
    ActionButton { Layout.fillWidth: true; part: panel.btnClose; labelKey: "tx_ui_continue" }
}
