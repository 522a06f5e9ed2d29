import QtQuick
import QtQuick.Layouts

RowCard {
    id: view

    Thumbnail { key: view.panel.objFinished.shown ? "icon_check" : "icon_star_empty"; size: 56; round: true }
    ColumnLayout {
        spacing: 2

        Label { Layout.fillWidth: true; part: view.panel.txName; size: Theme.textLarge - 2; ink: view.panel.objFinished.shown ? Theme.jade : Theme.ink }
        Label { Layout.fillWidth: true; part: view.panel.txContent; size: Theme.textSmall; ink: Theme.muted }
    }
}
