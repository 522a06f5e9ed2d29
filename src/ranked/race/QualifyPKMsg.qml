import QtQuick
import QtQuick.Layouts

View {
    id: view

    readonly property bool closing: panel.ani.checked && panel.ani.state === "QualifyPKMsg_Close"

    // A tap outside closes the race whenever its OK would.
    Scrim { opacity: view.closing ? 1 - view.panel.ani.value : 1; onTapped: view.panel.btnOK.tap() }
    Card {
        // Under the game's top bar (128 high) and the title's plaque, so that the life's age and cash stay in sight.
        readonly property real highest: 128 + 44

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(highest, (parent.height - height) / 2 + 10)
        width: 512
        height: Math.min(866, parent.height - highest - 14)
        color: Theme.paper
        border { color: Theme.ink; width: 3 }
        scale: !view.panel.ani.checked ? 1 : view.closing ? 1 - 0.1 * view.panel.ani.value : 0.9 + 0.1 * view.panel.ani.value
        opacity: view.closing ? 1 - view.panel.ani.value : 1

        MouseArea { anchors.fill: parent }
        Picture { part: view.panel.imgTabLU }
        Picture { anchors.right: parent.right; part: view.panel.imgTabRU; rotation: 90 }
        Picture { anchors.right: parent.right; anchors.bottom: parent.bottom; part: view.panel.imgTabRD; rotation: 180 }
        Picture { anchors.bottom: parent.bottom; part: view.panel.imgTabLD; rotation: 270 }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -32
            width: 360
            height: 68
            part: view.panel.imgTabTitle

            Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; key: "tx_race_title"; size: Theme.textLarge + 1; ink: Theme.card }
        }
        ColumnLayout {
            anchors { fill: parent; margins: 22; topMargin: 36 }
            spacing: Theme.gap

            Label { Layout.alignment: Qt.AlignHCenter; part: view.panel.txAge; size: Theme.textTitle }
            Rows { part: view.panel.listPerson; spacing: 6 + 2 * Theme.tall; glide: !view.panel.objLoading.shown }
            Paragraph { text: view.panel.objLoading.shown ? Theme.word("tx_race_matching") : view.panel.txTip.text }
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 280
                implicitHeight: Theme.touch

                ActionButton { anchors.fill: parent; part: view.panel.btnOK; labelKey: "tx_ui_ok" }
                ActionButton { anchors.fill: parent; part: view.panel.btnNextYear; labelKey: "tx_race_nextYear" }
            }
        }
    }
}
