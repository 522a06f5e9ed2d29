import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    title: panel.txTitle.text

    ChangingGrade {
        Layout.topMargin: 16
        part: view.panel.grade
        animator: view.panel.ani
        swell: view.panel.ani.state === "QualifyLvChange_LvDown" ? -0.25 : 0.2

        // Kept within the badge, so that the coins never cross the title above it.
        CoinRain { z: 1; clip: true; progress: view.panel.ani.state === "QualifyLvChange_BigUp" ? view.panel.ani.value : 0 }
    }
    Slot { Layout.alignment: Qt.AlignHCenter; part: view.panel.progress }
    Paragraph { part: view.panel.txWord }
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touch

        ActionButton { anchors.fill: parent; part: view.panel.btnOK; labelKey: "tx_ui_ok" }
    }
}
