import QtQuick
import QtQuick.Layouts

View {
    id: view

    Picture { anchors.fill: parent; key: "menu_backdrop"; cover: true }
    GameTitle {}

    RowLayout {
        x: Theme.margin
        y: 14
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Purse { Layout.fillWidth: true; part: view.panel.txTalentPoint; iconKey: "icon_talent" }
        Purse { Layout.fillWidth: true; part: view.panel.txDiamond; iconKey: "icon_diamond" }
        IconButton { part: view.panel.btnMenu; iconKey: "menu_settings"; size: 54 }
    }

    // What comes back every day.
    Column {
        x: parent.width - width - 12
        y: 92
        spacing: 12

        IconButton { part: view.panel.btnSignIn; iconKey: "menu_calendar"; labelKey: "tx_ui_menuSignIn"; RedPoint { part: view.panel.objRedPoint_signIn } }
        IconButton { part: view.panel.btnArchive; iconKey: "menu_archive"; labelKey: "tx_ui_menuArchive"; RedPoint { part: view.panel.objRedPoint_Achieve } }
        IconButton { part: view.panel.btnAchievement; iconKey: "menu_honours"; labelKey: "tx_ui_menuHonours" }
        IconButton { part: view.panel.btnRanklist; iconKey: "menu_ranklist"; labelKey: "tx_ui_menuRanklist" }
    }

    // The shop and its offers.
    Column {
        x: 12
        y: start.y - height - 16
        spacing: 12

        IconButton { part: view.panel.btnGift; iconKey: "icon_gift"; labelKey: "tx_ui_menuGift"; RedPoint { part: view.panel.objRedPoint_gift } }
        IconButton { part: view.panel.btnDiamondOffer; iconKey: "icon_video"; labelKey: "tx_ui_menuDiamonds" }
        IconButton { part: view.panel.btnStore; iconKey: "menu_shop"; labelKey: "tx_ui_menuShop" }
    }

    Slot { anchors.horizontalCenter: parent.horizontalCenter; y: start.y - height - 20; part: view.panel.dailyMissionCtrl }

    ActionButton {
        id: start

        anchors.horizontalCenter: parent.horizontalCenter
        y: features.y - height - 26
        width: 320
        height: 82
        part: view.panel.btnStart
        labelKey: "tx_ui_menuStart"
        textSize: 36
    }

    Row {
        id: features

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 30
        spacing: 14

        component Feature: IconButton { size: 82 }

        Feature { part: view.panel.btnTalent; iconKey: "menu_talent"; labelKey: "tx_ui_menuTalents"; RedPoint { part: view.panel.objRedPoint_talent } }
        Feature {
            part: view.panel.btnHook; iconKey: "menu_port"; labelKey: "tx_ui_menuPort"; locked: view.panel.imgHookBtnLock.shown
            RedPoint { part: view.panel.objRedPoint_hook }
        }
        Feature {
            part: view.panel.btnHeirloom; iconKey: "menu_heirloom"; labelKey: "tx_ui_menuHeirlooms"; locked: view.panel.imgHeirloomBtnLock.shown
            RedPoint { part: view.panel.objRedPoint_heirloom }
        }
        Feature {
            part: view.panel.btnQualify; iconKey: view.panel.objQualify.shown ? "" : "menu_ranked"; labelKey: "tx_ui_menuRanked"; locked: view.panel.imgQualifyBtnLock.shown
            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 6; size: 66; part: view.panel.iconBigLv }
            Picture { x: 62; y: 42; size: 30; part: view.panel.iconSmallLv }
            RedPoint { part: view.panel.objRedPoint_qualify }
        }
        Feature {
            part: view.panel.btnDrama; iconKey: "menu_scenario"; labelKey: "tx_ui_menuScenarios"; locked: view.panel.imgDramaBtnLock.shown
            RedPoint { part: view.panel.objRedPoint_drama }
        }
    }

    Label { x: parent.width - width - 8; y: parent.height - height - 2; part: view.panel.txVersion; size: Theme.textSmall; ink: Theme.slate }
}
