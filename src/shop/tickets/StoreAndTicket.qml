import QtQuick
import QtQuick.Layouts

// The tickets held, and the way to more.
View {
    id: view

    Layout.alignment: Qt.AlignCenter
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 8

        Label { key: "tx_video_ticketsHeld"; ink: Theme.muted; size: Theme.textSmall }
        Amount { part: view.panel.freeTicket; iconKey: "icon_ticket" }
        RoundButton { Layout.leftMargin: 4; part: view.panel.btnStore; iconKey: "icon_plus"; colour: Theme.jade; size: 36 }
    }
}
