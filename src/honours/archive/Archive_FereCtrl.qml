import QtQuick
import QtQuick.Layouts

View {
    Rows { anchors.fill: parent; part: panel.cards; columns: 3 }
    Card {
        anchors.fill: parent
        visible: panel.Msg.shown

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            Picture { Layout.fillWidth: true; Layout.fillHeight: true; part: panel.Img_Fere }
            Paragraph { part: panel.Text_Name; size: Theme.textTitle; ink: Theme.cinnabar }
            Section {
                Paragraph { part: panel.Text_SKill }
            }
            RowLayout {
                Layout.fillHeight: false
                spacing: 14

                ActionButton { Layout.fillWidth: true; part: panel.btnBack; labelKey: "tx_ui_back"; colour: Theme.muted }
                ActionButton { Layout.fillWidth: true; part: panel.btnVoice; labelKey: "tx_ui_archiveVoice" }
            }
        }
    }
}
