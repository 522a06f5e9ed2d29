import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_video_ageTitle"

    Picture { Layout.fillWidth: true; implicitHeight: 214; part: view.panel.icon }
    Paragraph { part: view.panel.txAddMoney }
    VideoOffer { video: view.panel.btnAD; ticket: view.panel.objBtn_FreeTicket; wallet: view.panel.m_StoreAndTicket }
    ActionButton { Layout.fillWidth: true; part: view.panel.objBtnNoAD; labelKey: "tx_store_accept" }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnDecline; labelKey: "tx_video_decline"; colour: Theme.muted }
}
