import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    title: panel.objResult.shown ? panel.txContent_resultTitlte.text : Theme.word("tx_ui_dailyEventTitle")
    closePart: null

    Thumbnail { part: view.panel.imgEvent; size: 170; round: true }

    Paragraph { part: view.panel.txContent_event; size: Theme.textLarge - 2 }
    ActionButton { Layout.fillWidth: true; implicitHeight: 74; part: view.panel.btnYes; note: view.panel.txContent_yesProperty.text }
    ActionButton { Layout.fillWidth: true; implicitHeight: 74; part: view.panel.btnNo; note: view.panel.txContent_noProperty.text; colour: Theme.slate }

    Paragraph { part: view.panel.txContent_result; size: Theme.textLarge - 2 }
    Section {
        visible: view.panel.txContent_resultProperty.shown

        Paragraph { part: view.panel.txContent_resultProperty }
    }
    Paragraph { part: view.panel.txContent_resltRate; size: Theme.textSmall; ink: Theme.muted }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnClose; labelKey: "tx_ui_continue" }
}
