import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_code_QualifyingRewardLvTabTitle"
    closePart: null

    Picture { part: panel.logoSeason_lv; size: 80 }
    Paragraph { part: panel.txLevelWord }
    ChangingGrade { part: panel.grade; animator: panel.ani_LvChange }
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touch

        ActionButton { anchors.fill: parent; part: panel.btn_Lv_inherit; labelKey: "tx_season_inherit" }
        ActionButton { anchors.fill: parent; part: panel.btnOK; labelKey: "tx_ui_ok" }
    }
}
