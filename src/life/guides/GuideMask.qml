import QtQuick
import QtQuick.Layouts

// A guide's words. On a darkened screen they stand beside what they point at; otherwise they keep to the edge.
View {
    id: guide

    Spotlight { id: spotlight; dims: panel.bg_Img.shown; points: !panel.btnNext.shown }
    Section {
        readonly property real gap: spotlight.points ? 84 : 16
        readonly property bool below: spotlight.lit.bottom + gap + height < guide.height

        x: Theme.margin
        y: !spotlight.dims ? (spotlight.hasTarget ? 8 : guide.height - height - 8)
         : !spotlight.hasTarget ? (guide.height - height) / 2
         : below ? spotlight.lit.bottom + gap : spotlight.lit.top - gap - height
        width: parent.width - 2 * Theme.margin
        visible: panel.txWord.text !== "" || panel.btnNext.shown
        color: Theme.card
        border { color: Theme.ink; width: 2.5 }
        padding: 16
        spacing: Theme.gap

        Picture { part: panel.imgScene; visible: part.picture != ""; implicitWidth: 420; implicitHeight: 170 }
        RowLayout {
            spacing: 14
            Thumbnail { part: panel.fereImg; visible: part.picture != ""; size: 104 }
            Paragraph { part: panel.txWord; horizontalAlignment: Text.AlignLeft }
        }
        ActionButton { Layout.alignment: Qt.AlignHCenter; implicitWidth: 200; part: panel.btnNext; labelKey: "tx_ui_continue" }
    }
}
