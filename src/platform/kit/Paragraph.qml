import QtQuick
import QtQuick.Layouts

// Text that wraps to the width of its layout: centred unless a line has to wrap, and then flush left.
Label {
    function fitsOnALine(line: string): bool {
        // A Chinese character is as wide as the text is high, any other about half of that. The joiners that keep a
        // sum on one line take no room.
        const shown = line.replace(/<[^>]*>/g, "").replace(/\u2060/g, "").replace(/&nbsp;/g, " ")
        return shown.replace(/[ -~]{2}/g, "-").length * size <= width
    }

    Layout.fillWidth: true
    wrapMode: Text.Wrap
    lineHeight: 1.2
    horizontalAlignment: text.split("<br>").every(fitsOnALine) ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignTop
}
