import QtQuick
import QtQuick.Layouts

GameDialog {
    title: panel.txTitle.text

    ChangingGrade {
        Layout.topMargin: 16
        part: panel.grade
        animator: panel.ani
        swell: panel.ani.state === "QualifyLvChange_LvDown" ? -0.25 : 0.2

        CoinRain { z: 1; progress: panel.ani.state === "QualifyLvChange_BigUp" ? panel.ani.value : 0 }
    }
    Slot { Layout.alignment: Qt.AlignHCenter; part: panel.progress }
    Paragraph { part: panel.txWord }
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touch

        ActionButton { anchors.fill: parent; part: panel.btnOK; labelKey: "tx_ui_ok" }
    }
}
