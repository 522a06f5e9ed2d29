import QtQuick
import QtQuick.Layouts

// Share and OK, side by side.
View {
    id: view

    RowLayout {
        anchors.fill: parent
        spacing: 12

        ActionButton { part: view.panel.Share_Button; labelKey: "tx_over_share"; colour: Theme.jade }
        ActionButton { Layout.fillWidth: true; part: view.panel.Ok_Button; labelKey: "tx_over_ok" }
    }
}
