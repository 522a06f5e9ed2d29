import QtQuick
import QtQuick.Layouts

RowCard {
    id: view

    // The eight merchants fill a tall screen.
    implicitHeight: 74 + 22 * Theme.tall
    chosen: panel.imgChange.shown

    Item {
        implicitWidth: 56
        implicitHeight: 56

        Picture { anchors.fill: parent; part: view.panel.imgTopThree }
        Label { anchors.centerIn: parent; part: view.panel.txRank; size: Theme.textTitle; ink: Theme.muted }
        Tag { anchors.centerIn: parent; visible: view.panel.objLeaveEarly.shown; key: "tx_settlement_leftEarly" }
    }
    ColumnLayout {
        spacing: 0

        Label { Layout.fillWidth: true; part: view.panel.txName }
        Label { Layout.fillWidth: true; part: view.panel.txProvince; size: Theme.textSmall; ink: Theme.muted }
    }
    Picture { part: view.panel.imgBox; size: 44 }
    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 170
        spacing: 0

        Label { Layout.fillWidth: true; part: view.panel.txAsset; horizontalAlignment: Text.AlignRight }
        Row {
            Layout.alignment: Qt.AlignRight
            visible: view.panel.imgChange.shown

            Picture { part: view.panel.imgChange; size: 22 }
            Label { part: view.panel.txChange; size: Theme.textSmall; ink: Theme.cinnabar }
        }
    }
}
