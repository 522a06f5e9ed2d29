import QtQuick

View {
    id: view

    implicitWidth: 260
    implicitHeight: column.height

    Column {
        id: column

        width: parent.width
        spacing: Theme.gap

        Thumbnail {
            anchors.horizontalCenter: parent.horizontalCenter
            part: view.panel.Img_Head
            size: 170
            round: true
            border.color: [Theme.line, Theme.muted, Theme.jade, Theme.slate, Theme.gold][view.panel.Img_Rank.value]
            border.width: 5
        }
        Label { anchors.horizontalCenter: parent.horizontalCenter; part: view.panel.Text_Name; size: Theme.textLarge }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: view.panel.starSlots.value

                Picture { required property int index; key: index === 0 ? "icon_star" : "icon_star_empty"; size: 30 }
            }
        }
    }
}
