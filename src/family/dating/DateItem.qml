import QtQuick
import QtQuick.Layouts

// A candidate, and how far the courtship has come.
RowCard {
    id: view

    tapPart: panel.btn

    FereHead { part: view.panel.icon }
    ColumnLayout {
        spacing: 8

        RowLayout {
            spacing: Theme.gap

            Label { part: view.panel.txName; size: Theme.textLarge }
            Tag { visible: view.panel.imgIgnore.shown; key: "tx_ui_dateNoCondition"; colour: Theme.jade }
            Item { Layout.fillWidth: true }
            FereProperty { emblem: view.panel.imgProperty; name: view.panel.txProperty }
        }
        RowLayout {
            spacing: 8

            Picture { key: "fere_heart"; size: 26 }
            Bar { part: view.panel.favour; colour: Theme.coral }
            Label { Layout.preferredWidth: 30; part: view.panel.txGoodfeeling; horizontalAlignment: Text.AlignRight }
        }
    }
}
