import QtQuick
import QtQuick.Layouts

RowCard {
    id: view

    HeirloomFrame { parts: view.panel; size: 124 }
    ColumnLayout {
        Label { part: view.panel.txName; size: Theme.textLarge }
        Paragraph { part: view.panel.txSkill; horizontalAlignment: Text.AlignLeft }
    }
}
