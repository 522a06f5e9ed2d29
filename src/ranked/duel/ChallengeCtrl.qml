import QtQuick
import QtQuick.Layouts

GameScreen {
    id: view

    titleKey: "tx_duel_title"

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Slot { anchors.fill: parent; part: view.panel.m_Detail; opacity: Math.min(1, 8 * view.panel.m_Ani.value) }
        ColumnLayout {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: !view.panel.m_Detail.shown
            spacing: 30

            Grid {
                Layout.alignment: Qt.AlignHCenter
                columns: 5
                spacing: 8

                Repeater {
                    model: 10

                    Thumbnail { required property int index; key: "duel_" + (1001 + index); size: 94 }
                }
            }
            Paragraph { key: "tx_duel_rules"; size: Theme.textLarge }
        }
    }
    Picture { key: "duel_drum"; size: 140 + 70 * Theme.tall; scale: 1 + 0.12 * Math.abs(Math.sin(4 * Math.PI * view.panel.drum.value)) }
    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 12
        implicitWidth: 300
        implicitHeight: 74

        ActionButton { anchors.fill: parent; part: view.panel.Click_Begin; labelKey: view.panel.m_Detail.shown ? "tx_duel_next" : "tx_duel_begin"; textSize: Theme.textTitle }
    }
}
