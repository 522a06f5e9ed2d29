import QtQuick

View {
    id: view

    Slot { anchors.fill: parent; anchors.margins: Theme.margin; anchors.topMargin: Theme.gap; part: view.panel.m_SalinaCtrl }
    RoundButton { x: parent.width - width - Theme.margin; y: Theme.gap; part: view.panel.introduce_btn; iconKey: "icon_help" }
}
