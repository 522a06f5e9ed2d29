import QtQuick
import QtQuick.Layouts

// Every kind of business, and the particulars of the chosen one.
GameDialog {
    id: view

    titleKey: "tx_industry_chooseTitle"
    cardWidth: 510
    spacing: Theme.gap

    Rows { part: view.panel.m_Choose_Item; columns: 3; spacing: 6 }
    Section {
        implicitHeight: 150

        Paragraph {
            Layout.topMargin: 32
            visible: view.panel.notChoose_Obj.shown
            key: "tx_industry_choosePrompt"
            ink: Theme.muted
        }
        Paragraph { Layout.preferredHeight: 84; part: view.panel.txDescription; size: Theme.textSmall + 1 }
        RowLayout {
            Label { Layout.fillWidth: true; part: view.panel.txBuildTime; ink: Theme.slate }
            Amount { part: view.panel.txCost }
        }
    }

    actions: ActionButton { part: view.panel.btnBuild; labelKey: "tx_industry_build" }
}
