import QtQuick
import QtQuick.Layouts

// A candidate, and how far the courtship has come.
RowCard {
    tapPart: panel.btn

    FereHead { part: panel.icon }
    ColumnLayout {
        spacing: 8

        RowLayout {
            spacing: Theme.gap

            Label { part: panel.txName; size: Theme.textLarge }
            Tag { visible: panel.imgIgnore.shown; key: "tx_ui_dateNoCondition"; colour: Theme.jade }
            Item { Layout.fillWidth: true }
            FereProperty { emblem: panel.imgProperty; name: panel.txProperty }
        }
        RowLayout {
            spacing: 8

            Picture { key: "fere_heart"; size: 26 }
            Bar { part: panel.favour; colour: Theme.coral }
            Label { Layout.preferredWidth: 30; part: panel.txGoodfeeling; horizontalAlignment: Text.AlignRight }
        }
    }
}
