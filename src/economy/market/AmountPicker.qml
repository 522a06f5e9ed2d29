import QtQuick

// A slider with its number beside it.
View {
    id: view

    implicitHeight: Theme.touch

    AmountRow { anchors.fill: parent; slider: view.panel.slider_UI; field: view.panel.input_UI }
}
