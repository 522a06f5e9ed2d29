import QtQuick
import QtQuick.Layouts

View {
    // A tap outside closes the race whenever its OK would.
    Scrim { onTapped: panel.btnOK.tap() }
    Card {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 10
        width: 512
        height: 866
        color: Theme.paper
        border { color: Theme.ink; width: 3 }
        scale: panel.ani.checked ? 0.9 + 0.1 * panel.ani.value : 1

        MouseArea { anchors.fill: parent }
        Picture { part: panel.imgTabLU }
        Picture { anchors.right: parent.right; part: panel.imgTabRU; rotation: 90 }
        Picture { anchors.right: parent.right; anchors.bottom: parent.bottom; part: panel.imgTabRD; rotation: 180 }
        Picture { anchors.bottom: parent.bottom; part: panel.imgTabLD; rotation: 270 }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -32
            width: 360
            height: 68
            part: panel.imgTabTitle

            Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; key: "tx_race_title"; size: Theme.textLarge + 1; ink: Theme.card }
        }
        ColumnLayout {
            anchors { fill: parent; margins: 22; topMargin: 36 }
            spacing: Theme.gap

            Label { Layout.alignment: Qt.AlignHCenter; part: panel.txAge; size: Theme.textTitle }
            Rows { part: panel.listPerson; spacing: 8; glide: !panel.objLoading.shown }
            Paragraph { text: panel.objLoading.shown ? Theme.word("tx_race_matching") : panel.txTip.text }
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 280
                implicitHeight: Theme.touch

                ActionButton { anchors.fill: parent; part: panel.btnOK; labelKey: "tx_ui_ok" }
                ActionButton { anchors.fill: parent; part: panel.btnNextYear; labelKey: "tx_race_nextYear" }
            }
        }
    }
}
