import QtQuick
import QtQuick.Layouts

// One more flower of harmony.
GameDialog {
    titleKey: "tx_ui_fereCombineTitle"
    closePart: null

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        FereFlowers { part: panel.flowersBefore }
        Picture { key: "icon_up"; size: 36; rotation: 90 }
        FereFlowers { part: panel.flowersAfter; size: 68 }
    }
    Paragraph { part: panel.text }
    actions: ActionButton { part: panel.btnClose; labelKey: "tx_ui_ok" }
}
