import QtQuick
import QtQuick.Layouts

PastimeOffer {
    id: view

    name: "bet"
    terms: [
        Fact { labelKey: "tx_pastime_payout"; text: view.panel.win_text.text + Theme.word("tx_code_liang"); ink: Theme.jade },
        Tag { Layout.alignment: Qt.AlignCenter; visible: view.panel.objRateUp.shown; key: "tx_pastime_rateUp"; colour: Theme.jade }
    ]
}
