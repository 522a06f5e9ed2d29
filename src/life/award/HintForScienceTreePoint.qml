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
            part: root.panel.objBtn_GetAtOnce
            labelKey: "tx_award_take"
            colour: root.panel.objBtns.shown ? Theme.muted : Theme.cinnabar
        }

        Thumbnail { key: "icon_talent"; size: 132; round: true }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Stage.text("tx_award_points") + " +" + root.panel.txTitlePoiont.text
            size: Theme.textHuge
            ink: Theme.cinnabar
        }
        Paragraph { key: "tx_award_note"; ink: Theme.muted }
        VideoOffer {
            video: root.panel.objBtn_AD
            ticket: root.panel.objBtn_FreeTicket
            wallet: root.panel.m_StoreAndTicket
            videoKey: "tx_award_byVideo"
            ticketKey: "tx_award_byTicket"
            videoNote: root.panel.txSurplus
            ticketNote: root.panel.txSurplus
        }
    }
    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height / 4
        visible: root.panel.btnBgBt.enabled

        TapArea { part: root.panel.btnBgBt }
    }
}
