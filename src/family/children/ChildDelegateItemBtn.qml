import QtQuick
import QtQuick.Layouts

RowCard {
    Thumbnail { part: panel.imgBusiness }
    ColumnLayout {
        spacing: 4

        Label { Layout.fillWidth: true; part: panel.txName; size: Theme.textLarge - 2 }
        RowLayout {
            Tag { part: panel.txIndustryProperty }
            Picture { part: panel.icon; size: 34 }
            Label { visible: !panel.icon.shown; key: "tx_ui_childNoHost"; size: Theme.textSmall; ink: Theme.muted }
        }
    }
    ActionButton { part: panel.btnChoose; labelKey: "tx_ui_childChoose"; colour: Theme.jade }
}
