import QtQuick

View {
    Slot { anchors.fill: parent; anchors.margins: Theme.margin; anchors.topMargin: Theme.gap; part: panel.m_SalinaCtrl }
    RoundButton { x: parent.width - width - Theme.margin; y: Theme.gap; part: panel.introduce_btn; iconKey: "icon_help" }
}
