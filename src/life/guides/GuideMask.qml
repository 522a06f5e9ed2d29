import QtQuick
import QtQuick.Layouts

// A guide's words. On a darkened screen they stand beside what they point at; otherwise they keep to the edge.
View {
    id: guide

    Spotlight { id: spotlight; dims: guide.panel.bg_Img.shown; points: !guide.panel.btnNext.shown }
    Section {
        id: card

        readonly property real gap: spotlight.points ? 84 : 16
        readonly property bool below: spotlight.lit.bottom + gap + height < guide.height

        x: Theme.margin
        y: !spotlight.dims ? (spotlight.hasTarget ? 8 : guide.height - height - 8)
         : !spotlight.hasTarget ? (guide.height - height) / 2
         : below ? spotlight.lit.bottom + gap : spotlight.lit.top - gap - height
        width: parent.width - 2 * Theme.margin
        visible: guide.panel.txWord.text !== "" || guide.panel.btnNext.shown
        color: Theme.card
        border { color: Theme.ink; width: 2.5 }
        padding: 16
        spacing: Theme.gap

        Picture { part: guide.panel.imgScene; visible: part.picture != ""; implicitWidth: 420; implicitHeight: 170 }
        RowLayout {
            spacing: 14
            Thumbnail { part: guide.panel.fereImg; visible: part.picture != ""; size: 104 }
            Paragraph { part: guide.panel.txWord; horizontalAlignment: Text.AlignLeft }
        }
        ActionButton { Layout.alignment: Qt.AlignHCenter; implicitWidth: 200; part: guide.panel.btnNext; labelKey: "tx_ui_continue" }
    }
    // A guide that may be left for now has a cross on its card.
    RoundButton {
        x: card.x + card.width - 32
        y: card.y - 14
        visible: part !== null && part.shown && card.visible
        part: guide.panel.btnClose ?? null
        iconKey: "icon_close"
        colour: Theme.muted
    }
}
