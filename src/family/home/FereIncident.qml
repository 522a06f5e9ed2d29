import QtQuick
import QtQuick.Layouts

// The quarrel, and a row for each spouse in it.
GameDialog {
    titleKey: "tx_ui_fereIncidentTitle"

    Picture { Layout.fillWidth: true; implicitHeight: 121; part: panel.bg }
    Paragraph { part: panel.txAside }
    Rows { Layout.maximumHeight: 340; part: panel.listItem }
    Paragraph { part: panel.txTip2; size: Theme.textSmall; ink: Theme.muted }
    actions: ActionButton { part: panel.btnIgnore; colour: panel.btnClose.shown ? Theme.cinnabar : Theme.muted }
}
