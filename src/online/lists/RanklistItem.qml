import QtQuick
import QtQuick.Layouts

RowCard {
    Item {
        readonly property int place: parseInt(panel.txNum.text)

        implicitWidth: 56
        implicitHeight: 56

        Picture { id: medal; anchors.fill: parent; key: parent.place >= 1 && parent.place <= 3 ? "race_place_" + parent.place : "" }
        Tag { anchors.centerIn: parent; width: 54; height: 40; visible: medal.key === ""; part: panel.txNum; colour: Theme.muted }
    }
    ColumnLayout {
        spacing: 0

        Label { Layout.fillWidth: true; part: panel.txName }
        Label { Layout.fillWidth: true; part: panel.txProvince; size: Theme.textSmall; ink: Theme.muted }
    }
    ColumnLayout {
        spacing: 0

        Label { Layout.alignment: Qt.AlignRight; Layout.maximumWidth: 230; part: panel.txValue }
        Label { Layout.alignment: Qt.AlignRight; part: panel.txDetail; size: Theme.textSmall; ink: Theme.muted }
    }
}
