import QtQuick

View {
    id: view

    implicitHeight: account.implicitHeight

    Section {
        id: account

        width: parent.width

        Paragraph { part: view.panel.txTitle; horizontalAlignment: Text.AlignHCenter }
        Paragraph { part: view.panel.txFightValue }
        Divider {}
        Fact { labelKey: "tx_army_spoils"; part: view.panel.txResultAsset; ink: Theme.goldDark }
        Fact { labelKey: "tx_army_overcome"; part: view.panel.txResultOvercomeMul }
        Fact { labelKey: "tx_army_troops"; part: view.panel.txType }
        Fact { labelKey: "tx_army_generals"; part: view.panel.txGenerals }
    }
}
