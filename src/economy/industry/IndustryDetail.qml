import QtQuick
import QtQuick.Layouts

// A business's card.
GameDialog {
    titleKey: "tx_industry_detailTitle"

    Item {
        Layout.fillWidth: true
        implicitHeight: portrait.implicitHeight

        IndustryPortrait { id: portrait; anchors.horizontalCenter: parent.horizontalCenter; parts: panel }
        RoundButton { x: 4; y: 4; part: panel.btnTip; iconKey: "icon_help" }
    }
    Section {
        Fact { labelKey: "tx_industry_value"; part: panel.txValue }
        Fact { labelKey: "tx_industry_kind"; part: panel.txType }
        RowLayout {
            Fact { labelKey: "tx_industry_manager"; part: panel.txZhangguiName }
            Picture { part: panel.imgZhanggui; size: 40 }
        }
    }
    ActionButton { Layout.fillWidth: true; part: panel.btnFindHost; labelKey: "tx_industry_findManager" }

    actions: [
        ActionButton { part: panel.btnSeal; labelKey: "tx_industry_sell"; colour: Theme.muted },
        ActionButton { part: panel.btnSup; labelKey: "tx_industry_topUp"; colour: Theme.slate }
    ]
}
