import QtQuick
import QtQuick.Layouts
import Ledger.Engine

View {
    id: view

    component Score: Item {
        property Part figure
        property Part verdict

        Layout.fillWidth: true
        implicitHeight: 70 + 24 * Theme.tall

        Label { anchors.centerIn: parent; text: parent.figure.text; size: Theme.textHuge; ink: Theme.cinnabar }
        Picture { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; path: parent.verdict.picture; size: 70 }
    }

    ColumnLayout {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 18 + 22 * Theme.tall

        Section {
            color: Theme.card
            padding: Theme.margin

            RowLayout {
                spacing: Theme.margin

                Thumbnail { part: view.panel.target_Img; size: 170 + 50 * Theme.tall }
                ColumnLayout {
                    Label { part: view.panel.target_Name; size: Theme.textTitle }
                    Paragraph { part: view.panel.Text_Desc; horizontalAlignment: Text.AlignLeft; ink: Theme.muted }
                }
            }
            Score { figure: view.panel.target_Value; verdict: view.panel.target_Result }
        }
        Plaque {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 240
            implicitHeight: 58
            color: Theme.ink

            Label { anchors.centerIn: parent; part: view.panel.txType; size: Theme.textLarge; ink: Theme.goldLight }
        }
        Section {
            chosen: true
            color: Theme.card
            padding: Theme.margin

            RowLayout {
                spacing: Theme.margin

                Thumbnail { key: "icon_ledger"; round: true; size: 76 + 24 * Theme.tall }
                Label { Layout.fillWidth: true; part: view.panel.my_Name; size: Theme.textTitle }
                Tag { part: view.panel.my_SuccessCount; colour: Theme.cinnabar }
            }
            Score { figure: view.panel.my_Value; verdict: view.panel.my_Result }
        }
    }
}
