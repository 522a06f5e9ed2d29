import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// A slider and a field for the same number.
RowLayout {
    id: row

    required property Part slider
    required property Part field

    Layout.fillWidth: true
    spacing: Theme.gap

    GameSlider { part: row.slider }
    GameInput { Layout.fillWidth: false; implicitWidth: 108; part: row.field; inputMethodHints: Qt.ImhDigitsOnly }
}
