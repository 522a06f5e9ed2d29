import QtQuick

View {
    implicitHeight: account.implicitHeight

    Section {
        id: account

        width: parent.width

        Paragraph { part: panel.txTitle; horizontalAlignment: Text.AlignHCenter }
        Paragraph { part: panel.txFightValue }
        Divider {}
        Fact { labelKey: "tx_army_spoils"; part: panel.txResultAsset; ink: Theme.goldDark }
        Fact { labelKey: "tx_army_overcome"; part: panel.txResultOvercomeMul }
        Fact { labelKey: "tx_army_troops"; part: panel.txType }
        Fact { labelKey: "tx_army_generals"; part: panel.txGenerals }
    }
}
