import QtQuick
import QtQuick.Layouts

View {
    id: view

    Rows { anchors.fill: parent; part: view.panel.cards; columns: 3 }
    Card {
        anchors.fill: parent
        visible: view.panel.Msg.shown

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            Picture { Layout.fillWidth: true; Layout.fillHeight: true; part: view.panel.Img_Fere }
            Paragraph { part: view.panel.Text_Name; size: Theme.textTitle; ink: Theme.cinnabar }
            Section {
                Paragraph { part: view.panel.Text_SKill }
            }
            RowLayout {
                Layout.fillHeight: false
                spacing: 14

                ActionButton { Layout.fillWidth: true; part: view.panel.btnBack; labelKey: "tx_ui_back"; colour: Theme.muted }
                ActionButton { Layout.fillWidth: true; part: view.panel.btnVoice; labelKey: "tx_ui_archiveVoice" }
            }
        }
    }
}
