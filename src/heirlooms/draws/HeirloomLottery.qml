import QtQuick
import QtQuick.Layouts
import Ledger.Engine

View {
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
            note: panel.txFreeTime.text
            oddsPart: panel.btnSilverRate

            Offer { part: panel.btnAd; labelKey: "tx_heirloom_openByVideo"; note: panel.txADSurplus.text; iconKey: "icon_video"; colour: Theme.slate }
            Offer {
                part: panel.btnSilverBox; labelKey: "tx_heirloom_open"; note: panel.txSilverCost.text; iconKey: "icon_talent"; colour: Theme.jade
                RedPoint { part: panel.objRedPointFreeBox }
            }
        }
        Box {
            pictureKey: "heirloom_box_gold"
            nameKey: "tx_heirloom_goldBox"
            note: Theme.word("tx_heirloom_goldBoxTip")
            oddsPart: panel.btnGoldRate

            Offer { part: panel.btnGoldBox; labelKey: "tx_heirloom_open"; note: panel.txGoldCost.text; iconKey: "icon_diamond"; colour: Theme.jade }
            Offer { part: panel.btnTen; labelKey: "tx_heirloom_openTen"; note: panel.txTenCost.text; iconKey: "icon_diamond" }
        }
    }
}
