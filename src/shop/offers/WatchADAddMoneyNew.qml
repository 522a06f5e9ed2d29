import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_video_ageTitle"

    Picture { Layout.fillWidth: true; implicitHeight: 214; part: panel.icon }
    Paragraph { part: panel.txAddMoney }
    VideoOffer { video: panel.btnAD; ticket: panel.objBtn_FreeTicket; wallet: panel.m_StoreAndTicket }
    ActionButton { Layout.fillWidth: true; part: panel.objBtnNoAD; labelKey: "tx_store_accept" }
    ActionButton { Layout.fillWidth: true; part: panel.btnDecline; labelKey: "tx_video_decline"; colour: Theme.muted }
}
