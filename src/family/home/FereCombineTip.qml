import QtQuick
import QtQuick.Layouts

// One more flower of harmony.
GameDialog {
    id: view

    titleKey: "tx_ui_fereCombineTitle"
    closePart: null

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        FereFlowers { part: view.panel.flowersBefore }
        Picture { key: "icon_up"; size: 36; rotation: 90 }
        FereFlowers { part: view.panel.flowersAfter; size: 68 }
    }
    Paragraph { part: view.panel.text }
    actions: ActionButton { part: view.panel.btnClose; labelKey: "tx_ui_ok" }
}
