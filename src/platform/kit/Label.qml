import QtQuick
import Ledger.Engine

// One line of text: a ui::Text's, or that of a key. Given too little width, it shrinks a little and is then cut.
Text {
    id: label

    property Part part
    property string key
    property int size: Theme.textBody
    // The colour unless the part has a tone.
    property color ink: Theme.ink

    visible: !part || part.shown
    text: part ? part.text : Stage.text(key)
    textFormat: Text.StyledText
    color: Theme.toneOf(part, ink)
    font.pixelSize: size
    fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: 15
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    verticalAlignment: Text.AlignVCenter
    Component.onCompleted: if (part) part.attach(label)
}
