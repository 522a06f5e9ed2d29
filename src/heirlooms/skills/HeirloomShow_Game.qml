import QtQuick

View {
    Rows { anchors.fill: parent; anchors.margins: Theme.margin; part: panel.rows; emptyKey: "tx_heirloom_noneInLife" }
}
