import QtQuick

View {
    id: view

    Rows { anchors.fill: parent; anchors.margins: Theme.margin; part: view.panel.rows; emptyKey: "tx_heirloom_noneInLife" }
}
