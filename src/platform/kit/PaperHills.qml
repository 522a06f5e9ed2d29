import QtQuick

// Pale hills washed onto the foot of a page, so that a short list or a tall screen leaves no bare paper.
Picture {
    anchors.bottom: parent.bottom
    width: parent.width
    // Higher on a tall screen, where more paper is left bare; the sides of the wash give way rather than the hills squash.
    height: 300 + 100 * Theme.tall
    cover: true
    key: "paper_hills"
}
