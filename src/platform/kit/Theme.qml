pragma Singleton
import QtQuick
import Ledger.Engine

// Ink on paper: every colour, size and pace that the views use.
QtObject {
    readonly property color paper: "#f3e9d2"
    readonly property color card: "#fbf5e6"
    readonly property color well: "#eadcb9" // behind a picture or a bar
    readonly property color line: "#d5c39c"
    readonly property color ink: "#33281f"
    readonly property color inkLight: "#55473a" // a raised area on ink
    readonly property color cinnabar: "#b5402f"
    readonly property color coral: "#dd705a" // cinnabar on ink
    readonly property color jade: "#3f7a62"
    readonly property color gold: "#c9a04a"
    readonly property color goldLight: "#f0c96e" // gold on ink
    readonly property color goldDark: "#94701f" // gold on paper
    readonly property color slate: "#4b5a66"
    readonly property color water: "#a9c2be"
    readonly property color muted: "#8a7a62"
    readonly property color white: "#ffffff" // a name on a dark board
    readonly property color ember: "#fe5918" // that name while it is pressed
    readonly property color disabled: "#b9ad96"
    readonly property color scrim: "#a6211a14"
    readonly property color none: "transparent"

    readonly property int textSmall: 18
    readonly property int textBody: 21
    readonly property int textLarge: 25
    readonly property int textTitle: 30
    readonly property int textHuge: 40

    readonly property int touch: 64
    readonly property int margin: 16
    readonly property int gap: 10
    readonly property int radius: 8

    readonly property int quick: 90
    readonly property int motion: 180

    // Screen pixels to a unit; the stage sets it.
    property real density: 1
    // The stage's height in units, 960 to 1200; the stage sets it. Views that can use more room grow by `tall`, 0 on a
    // 9:16 screen and 1 on the tallest.
    property real stageHeight: 960
    readonly property real tall: Math.max(0, Math.min(1, (stageHeight - 960) / 240))

    function alpha(colour: color, opacity: real): color {
        return Qt.rgba(colour.r, colour.g, colour.b, opacity)
    }

    // The colour of a part's ui::Tone.
    function toneOf(part: Part, fallback: color): color {
        return part && part.tone > 0 ? [jade, cinnabar, muted, goldDark, slate][part.tone - 1] : fallback
    }

    // The text of a key, for a view that joins it to something.
    function word(key: string): string {
        return Stage.text(key)
    }
}
