import QtQuick
import QtQuick.Layouts

RowCard {
    id: row

    implicitHeight: 62 + 8 * Theme.tall
    chosen: panel.objHighlight.shown

    Tag {
        Layout.preferredWidth: 44
        Layout.preferredHeight: 44
        part: row.panel.txRank
        colour: [Theme.goldDark, Theme.slate, Theme.cinnabar][row.panel.txRank.text - 1] ?? Theme.disabled
    }
    ColumnLayout {
        spacing: 0

        Label { Layout.fillWidth: true; part: row.panel.txName; ink: row.chosen ? Theme.cinnabar : Theme.ink }
        Label { Layout.fillWidth: true; text: row.panel.txProvince.text + " · " + row.panel.txRetiredAge.text; size: Theme.textSmall; ink: Theme.muted }
    }
    Amount { part: row.panel.txAsset; scale: 1 + 0.15 * Math.sin(Math.PI * row.panel.ani.value) }
}
