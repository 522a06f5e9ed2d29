import QtQuick
import QtQuick.Layouts

View {
    Spotlight { dims: false }
    Section {
        x: Theme.margin
        y: 20
        width: parent.width - 2 * Theme.margin
        color: Theme.card
        border { color: Theme.ink; width: 2.5 }

        RowLayout {
            spacing: 14
            Thumbnail { part: panel.fereImg; size: 104 }
            Paragraph { part: panel.txWord; horizontalAlignment: Text.AlignLeft }
            ActionButton { part: panel.btnNext; labelKey: "tx_ui_continue" }
        }
    }
}
