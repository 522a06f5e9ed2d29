import QtQuick
import QtQuick.Layouts

RowCard {
    HeirloomFrame { parts: panel; size: 124 }
    ColumnLayout {
        Label { part: panel.txName; size: Theme.textLarge }
        Paragraph { part: panel.txSkill; horizontalAlignment: Text.AlignLeft }
    }
}
