import QtQuick
import QtQuick.Layouts
import Ledger.Engine

View {
    id: view

    component Box: Card {
        id: box

        default property alias actions: buttons.data
        property string pictureKey
        property string nameKey
        property string note
        property Part oddsPart

        Layout.fillHeight: true

        Picture { anchors.centerIn: chest; key: "heirloom_rays"; size: chest.height + 56; opacity: 0.6 }
        Picture { id: chest; anchors.horizontalCenter: parent.horizontalCenter; y: 34; key: box.pictureKey; size: box.height - 186 }
        Label { x: 18; y: 14; key: box.nameKey; size: Theme.textTitle }
        RoundButton { x: box.width - 60; y: 14; part: box.oddsPart; iconKey: "icon_help" }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: buttons.y - 34; text: box.note; ink: Theme.muted }
        RowLayout { id: buttons; x: 18; y: box.height - 88; width: box.width - 36; spacing: 14 }
    }
    component Offer: ActionButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        Box {
            pictureKey: "heirloom_box_silver"
            nameKey: "tx_heirloom_silverBox"
            note: view.panel.txFreeTime.text
            oddsPart: view.panel.btnSilverRate

            Offer { part: view.panel.btnAd; labelKey: "tx_heirloom_openByVideo"; note: view.panel.txADSurplus.text; iconKey: "icon_video"; colour: Theme.slate }
            Offer {
                part: view.panel.btnSilverBox; labelKey: "tx_heirloom_open"; note: view.panel.txSilverCost.text; iconKey: "icon_talent"; colour: Theme.jade
                RedPoint { part: view.panel.objRedPointFreeBox }
            }
        }
        Box {
            pictureKey: "heirloom_box_gold"
            nameKey: "tx_heirloom_goldBox"
            note: Theme.word("tx_heirloom_goldBoxTip")
            oddsPart: view.panel.btnGoldRate

            Offer { part: view.panel.btnGoldBox; labelKey: "tx_heirloom_open"; note: view.panel.txGoldCost.text; iconKey: "icon_diamond"; colour: Theme.jade }
            Offer { part: view.panel.btnTen; labelKey: "tx_heirloom_openTen"; note: view.panel.txTenCost.text; iconKey: "icon_diamond" }
        }
    }
}
