import QtQuick
import QtQuick.Layouts

// A house on offer: what it holds, its skill and its price.
View {
    id: view

    implicitHeight: card.implicitHeight

    Section {
        id: card

        width: parent.width
        padding: 10

        HouseScene { implicitHeight: 200; picture: view.panel.icon; name: view.panel.txName }
        Paragraph { part: view.panel.txContent }
        Paragraph { part: view.panel.txSkill; size: Theme.textSmall; ink: Theme.jade }
        RowLayout {
            Amount { part: view.panel.txBranch }
            Item { Layout.fillWidth: true }
            ActionButton { implicitWidth: 140; implicitHeight: 54; part: view.panel.up_Btn; labelKey: "tx_house_moveIn" }
        }
    }
}
