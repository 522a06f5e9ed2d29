import QtQuick
import QtQuick.Layouts

RowCard {
    Thumbnail { key: panel.objFinished.shown ? "icon_check" : "icon_star_empty"; size: 56; round: true }
    ColumnLayout {
        spacing: 2

        Label { Layout.fillWidth: true; part: panel.txName; size: Theme.textLarge - 2; ink: panel.objFinished.shown ? Theme.jade : Theme.ink }
        Label { Layout.fillWidth: true; part: panel.txContent; size: Theme.textSmall; ink: Theme.muted }
    }
}
