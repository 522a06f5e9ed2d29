import QtQuick

// Pale hills washed onto the foot of a page, so that a short list or a tall screen leaves no bare paper.
Picture {
    anchors.bottom: parent.bottom
    width: parent.width
    height: 300
    key: "paper_hills"
}
