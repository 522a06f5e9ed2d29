import QtQuick
import QtQuick.Layouts

// A business's card.
GameDialog {
    id: view

    titleKey: "tx_industry_detailTitle"

    Item {
        Layout.fillWidth: true
        implicitHeight: portrait.implicitHeight

        IndustryPortrait { id: portrait; anchors.horizontalCenter: parent.horizontalCenter; parts: view.panel }
        RoundButton { x: 4; y: 4; part: view.panel.btnTip; iconKey: "icon_help" }
    }
    Section {
        Fact { labelKey: "tx_industry_value"; part: view.panel.txValue }
        Fact { labelKey: "tx_industry_kind"; part: view.panel.txType }
        RowLayout {
            Fact { labelKey: "tx_industry_manager"; part: view.panel.txZhangguiName }
            Picture { part: view.panel.imgZhanggui; size: 40 }
        }
    }
    ActionButton { Layout.fillWidth: true; part: view.panel.btnFindHost; labelKey: "tx_industry_findManager" }

    actions: [
        ActionButton { part: view.panel.btnSeal; labelKey: "tx_industry_sell"; colour: Theme.muted },
        ActionButton { part: view.panel.btnSup; labelKey: "tx_industry_topUp"; colour: Theme.slate }
    ]
}
