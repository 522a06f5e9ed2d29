import QtQuick
import Ledger.Engine

// A risk's word or figure on the colour of its band, a gauge from 0 (lowest) to 4.
Tag {
    required property Part band

    colour: [Theme.jade, Theme.slate, Theme.goldDark, Theme.coral, Theme.cinnabar][band.value]
}
