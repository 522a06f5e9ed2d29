import QtQuick

View {
    implicitWidth: 300
    implicitHeight: 236

    Picture { id: badge; anchors.horizontalCenter: parent.horizontalCenter; part: panel.iconBigLv; size: 190 }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: badge.height - 46; part: panel.iconSmallLv; size: 48 }
    Label { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; part: panel.txLv; size: Theme.textTitle + 2 }
}
