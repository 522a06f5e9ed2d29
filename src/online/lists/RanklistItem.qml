import QtQuick
import QtQuick.Layouts

RowCard {
    id: view

    Item {
        readonly property int place: parseInt(view.panel.txNum.text)

        implicitWidth: 56
        implicitHeight: 56

        Picture { id: medal; anchors.fill: parent; key: parent.place >= 1 && parent.place <= 3 ? "race_place_" + parent.place : "" }
        Tag { anchors.centerIn: parent; width: 54; height: 40; visible: medal.key === ""; part: view.panel.txNum; colour: Theme.muted }
    }
    ColumnLayout {
        spacing: 0

        Label { Layout.fillWidth: true; part: view.panel.txName }
        Label { Layout.fillWidth: true; part: view.panel.txProvince; size: Theme.textSmall; ink: Theme.muted }
    }
    ColumnLayout {
        spacing: 0

        Label { Layout.alignment: Qt.AlignRight; Layout.maximumWidth: 230; part: view.panel.txValue }
        Label { Layout.alignment: Qt.AlignRight; part: view.panel.txDetail; size: Theme.textSmall; ink: Theme.muted }
    }
}
