import QtQuick
import QtQuick.Layouts

RowCard {
    Tag { Layout.preferredWidth: 54; Layout.preferredHeight: 40; part: panel.txNum; colour: Theme.disabled }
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
