import QtQuick
import QtQuick.Layouts

RowCard {
    id: view

    tapPart: panel.btn
    chosen: panel.btn.checked

    Label { Layout.fillWidth: true; Layout.leftMargin: 12; text: view.panel.btn.text; size: Theme.textLarge }
    Thumbnail { size: 38; round: true; key: view.panel.btn.checked ? "icon_check" : "" }
}
