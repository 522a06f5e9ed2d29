import QtQuick
import QtQuick.Layouts
import Ledger.Engine

View {
    id: root

    GameDialog {
        anchors.fill: parent
        part: root.part
        titleKey: "tx_award_title"
        actions: ActionButton {
            part: panel.objBtn_GetAtOnce
            labelKey: "tx_award_take"
            colour: panel.objBtns.shown ? Theme.muted : Theme.cinnabar
        }

        Thumbnail { key: "icon_talent"; size: 132; round: true }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Stage.text("tx_award_points") + " +" + panel.txTitlePoiont.text
            size: Theme.textHuge
            ink: Theme.cinnabar
        }
        Paragraph { key: "tx_award_note"; ink: Theme.muted }
        VideoOffer {
            video: panel.objBtn_AD
            ticket: panel.objBtn_FreeTicket
            wallet: panel.m_StoreAndTicket
            videoKey: "tx_award_byVideo"
            ticketKey: "tx_award_byTicket"
            videoNote: panel.txSurplus
            ticketNote: panel.txSurplus
        }
    }
    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height / 4
        visible: panel.btnBgBt.enabled

        TapArea { part: panel.btnBgBt }
    }
}
