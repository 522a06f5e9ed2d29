import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_ui_childAdultTitle"

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 20

        Thumbnail { part: panel.icon; size: 160; round: true }
        ChildRadar { part: panel.radarMap }
    }
    Paragraph { part: panel.txTitle }

    actions: [
        ActionButton { part: panel.btnHost; labelKey: "tx_ui_childHost"; colour: Theme.slate },
        ActionButton { part: panel.btnWork; labelKey: "tx_ui_childWork" }
    ]
}
