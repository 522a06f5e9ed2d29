import QtQuick

// A slider with its number beside it.
View {
    implicitHeight: Theme.touch

    AmountRow { anchors.fill: parent; slider: panel.slider_UI; field: panel.input_UI }
}
