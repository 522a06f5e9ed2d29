import QtQuick
import QtQuick.Layouts

// Every kind of business, and the particulars of the chosen one.
GameDialog {
    id: view

    titleKey: "tx_industry_chooseTitle"
    cardWidth: 510
    spacing: Theme.gap

    // Four abreast, so that at 9:16 a guide above the card leaves its title clear.
    Rows { part: view.panel.m_Choose_Item; columns: 4; spacing: 6 }
    Section {
        implicitHeight: 128

        Paragraph {
            Layout.topMargin: 22
            visible: view.panel.notChoose_Obj.shown
            key: "tx_industry_choosePrompt"
            ink: Theme.muted
        }
        Paragraph { Layout.preferredHeight: 62; part: view.panel.txDescription; size: Theme.textSmall + 1 }
        RowLayout {
            Label { Layout.fillWidth: true; part: view.panel.txBuildTime; ink: Theme.slate }
            Amount { part: view.panel.txCost }
        }
    }

    actions: ActionButton { part: view.panel.btnBuild; labelKey: "tx_industry_build" }
}
