import QtQuick
import QtQuick.Layouts

RowCard {
    tapPart: panel.btn
    chosen: panel.btn.checked

    Label { Layout.fillWidth: true; Layout.leftMargin: 12; text: panel.btn.text; size: Theme.textLarge }
    Thumbnail { size: 38; round: true; key: panel.btn.checked ? "icon_check" : "" }
}
