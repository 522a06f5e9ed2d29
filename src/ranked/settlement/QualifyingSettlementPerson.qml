import QtQuick
import QtQuick.Layouts

RowCard {
    implicitHeight: 74
    chosen: panel.imgChange.shown

    Item {
        implicitWidth: 56
        implicitHeight: 56

        Picture { anchors.fill: parent; part: panel.imgTopThree }
        Label { anchors.centerIn: parent; part: panel.txRank; size: Theme.textTitle; ink: Theme.muted }
        Tag { anchors.centerIn: parent; visible: panel.objLeaveEarly.shown; key: "tx_settlement_leftEarly" }
    }
    ColumnLayout {
        spacing: 0

        Label { Layout.fillWidth: true; part: panel.txName }
        Label { Layout.fillWidth: true; part: panel.txProvince; size: Theme.textSmall; ink: Theme.muted }
    }
    Picture { part: panel.imgBox; size: 44 }
    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 170
        spacing: 0

        Label { Layout.fillWidth: true; part: panel.txAsset; horizontalAlignment: Text.AlignRight }
        Row {
            Layout.alignment: Qt.AlignRight
            visible: panel.imgChange.shown

            Picture { part: panel.imgChange; size: 22 }
            Label { part: panel.txChange; size: Theme.textSmall; ink: Theme.cinnabar }
        }
    }
}
