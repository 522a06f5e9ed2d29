import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_ui_childAdultTitle"

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 20

        Thumbnail { part: view.panel.icon; size: 160; round: true }
        ChildRadar { part: view.panel.radarMap }
    }
    Paragraph { part: view.panel.txTitle }

    actions: [
        ActionButton { part: view.panel.btnHost; labelKey: "tx_ui_childHost"; colour: Theme.slate },
        ActionButton { part: view.panel.btnWork; labelKey: "tx_ui_childWork" }
    ]
}
