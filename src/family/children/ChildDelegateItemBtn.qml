import QtQuick
import QtQuick.Layouts

RowCard {
    id: view

    Thumbnail { part: view.panel.imgBusiness }
    ColumnLayout {
        spacing: 4

        Label { Layout.fillWidth: true; part: view.panel.txName; size: Theme.textLarge - 2 }
        RowLayout {
            Tag { part: view.panel.txIndustryProperty }
            Picture { part: view.panel.icon; size: 34 }
            Label { visible: !view.panel.icon.shown; key: "tx_ui_childNoHost"; size: Theme.textSmall; ink: Theme.muted }
        }
    }
    ActionButton { part: view.panel.btnChoose; labelKey: "tx_ui_childChoose"; colour: Theme.jade }
}
