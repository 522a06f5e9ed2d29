import QtQuick
import Ledger.Engine

// An honour's picture on a medal, which is grey along with it.
Picture {
    id: medal

    required property Part icon

    key: "honour_medal"
    grey: icon.grey
    opacity: grey ? 0.6 : 1
    size: 96

    Picture { anchors.centerIn: parent; part: medal.icon; size: medal.size * 0.62 }
}
