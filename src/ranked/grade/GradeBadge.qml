import QtQuick

View {
    id: view

    implicitWidth: 300
    implicitHeight: 236

    Picture { id: badge; anchors.horizontalCenter: parent.horizontalCenter; part: view.panel.iconBigLv; size: 190 }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: badge.height - 46; part: view.panel.iconSmallLv; size: 48 }
    Label { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; part: view.panel.txLv; size: Theme.textTitle + 2 }
}
