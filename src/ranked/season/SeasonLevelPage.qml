import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_code_QualifyingRewardLvTabTitle"
    closePart: null

    Picture { part: view.panel.logoSeason_lv; size: 80 }
    Paragraph { part: view.panel.txLevelWord }
    ChangingGrade { part: view.panel.grade; animator: view.panel.ani_LvChange }
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touch

        ActionButton { anchors.fill: parent; part: view.panel.btn_Lv_inherit; labelKey: "tx_season_inherit" }
        ActionButton { anchors.fill: parent; part: view.panel.btnOK; labelKey: "tx_ui_ok" }
    }
}
