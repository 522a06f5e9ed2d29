import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_retire_title"
    actions: [
        ActionButton { part: panel.btnDecline; labelKey: "tx_retire_decline"; colour: Theme.muted },
        ActionButton { part: panel.btnDiamond; iconKey: "icon_diamond"; colour: Theme.slate }
    ]

    Picture { key: "scene_retirement"; implicitWidth: 420; implicitHeight: 190 }
    Paragraph { key: "tx_retire_offer" }
    ActionButton { Layout.fillWidth: true; part: panel.fere_btn; labelKey: "tx_retire_free" }
    VideoOffer { video: panel.ad_btn; ticket: panel.btnFreeTicket; wallet: panel.m_StoreAndTicket }
}
