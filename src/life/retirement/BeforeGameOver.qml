import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_retire_title"
    actions: [
        ActionButton { part: view.panel.btnDecline; labelKey: "tx_retire_decline"; colour: Theme.muted },
        ActionButton { part: view.panel.btnDiamond; iconKey: "icon_diamond"; colour: Theme.slate }
    ]

    Picture { key: "scene_retirement"; implicitWidth: 420; implicitHeight: 190 }
    Paragraph { key: "tx_retire_offer" }
    ActionButton { Layout.fillWidth: true; part: view.panel.fere_btn; labelKey: "tx_retire_free" }
    VideoOffer { video: view.panel.ad_btn; ticket: view.panel.btnFreeTicket; wallet: view.panel.m_StoreAndTicket }
}
