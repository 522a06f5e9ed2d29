import QtQuick
import QtQuick.Layouts

View {
    id: view

    Card { anchors.fill: parent }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: Theme.gap

        Picture {
            Layout.fillHeight: true
            implicitWidth: 310
            part: view.panel.img_fere

            TapArea { part: view.panel.btnFere }
        }
        Label { Layout.alignment: Qt.AlignHCenter; part: view.panel.text_Name; size: Theme.textTitle }
        Label { Layout.alignment: Qt.AlignHCenter; key: "tx_store_fereVoice"; size: Theme.textSmall; ink: Theme.muted }
        Section {
            Layout.minimumHeight: 88

            Paragraph { part: view.panel.text_Skill }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: 70

            ActionButton {
                anchors.centerIn: parent
                width: 260
                part: view.panel.goUnlock
                labelKey: "tx_store_unlock"
                note: view.panel.text_Price.text
                iconKey: "icon_diamond"
            }
            Amount {
                anchors.centerIn: parent
                visible: !view.panel.goUnlock.shown
                text: Theme.word("tx_store_unlocked")
                iconKey: "icon_mood"
                size: Theme.textLarge
                ink: Theme.cinnabar
            }
        }
    }
}
