import QtQuick
import QtQuick.Layouts

// The quarrel, and a row for each spouse in it.
GameDialog {
    id: view

    titleKey: "tx_ui_fereIncidentTitle"

    Picture { Layout.fillWidth: true; implicitHeight: 121; part: view.panel.bg }
    Paragraph { part: view.panel.txAside }
    Rows { Layout.maximumHeight: 340; part: view.panel.listItem }
    Paragraph { part: view.panel.txTip2; size: Theme.textSmall; ink: Theme.muted }
    actions: ActionButton { part: view.panel.btnIgnore; colour: view.panel.btnClose.shown ? Theme.cinnabar : Theme.muted }
}
