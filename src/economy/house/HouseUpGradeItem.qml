import QtQuick
import QtQuick.Layouts

// A house on offer: what it holds, its skill and its price.
View {
    implicitHeight: card.implicitHeight

    Section {
        id: card

        width: parent.width
        padding: 10

        HouseScene { implicitHeight: 200; picture: panel.icon; name: panel.txName }
        Paragraph { part: panel.txContent }
        Paragraph { part: panel.txSkill; size: Theme.textSmall; ink: Theme.jade }
        RowLayout {
            Amount { part: panel.txBranch }
            Item { Layout.fillWidth: true }
            ActionButton { implicitWidth: 140; implicitHeight: 54; part: panel.up_Btn; labelKey: "tx_house_moveIn" }
        }
    }
}
