import QtQuick
import QtQuick.Layouts

GameDialog {
    title: panel.txName.text
    cardWidth: 510
    spacing: Theme.gap
    actions: [
        ActionButton { part: panel.btnPay; labelKey: "tx_army_pay" },
        ActionButton { part: panel.btnEscape; labelKey: "tx_army_escape"; colour: Theme.muted },
        ActionButton { part: panel.btnBattle; labelKey: "tx_army_battle" }
    ]

    RowLayout {
        spacing: Theme.margin
        Thumbnail { part: panel.icon; size: 120 }
        ColumnLayout {
            spacing: 12
            Fact { labelKey: "tx_army_fightValue"; part: panel.txFightValue; ink: Theme.cinnabar }
            Fact { labelKey: "tx_army_wealth"; part: panel.txEnemyAsset }
            Fact { labelKey: "tx_army_cost"; part: panel.txFightCost }
        }
    }
    Section {
        RowLayout {
            Label { Layout.fillWidth: true; part: panel.txWeak; size: Theme.textSmall + 1; wrapMode: Text.Wrap }
            ActionButton { part: panel.btnOvercome; labelKey: "tx_army_weaknesses"; colour: Theme.slate }
        }
    }
    Paragraph { visible: panel.objPayCostAsk.shown; part: panel.txPayCostAsk }
    ColumnLayout {
        visible: panel.objPart_Choose.shown
        spacing: Theme.gap

        Section {
            padding: 8

            RowLayout {
                spacing: Theme.gap
                Label { Layout.leftMargin: 4; key: "tx_army_troops"; ink: Theme.muted }
                Label { Layout.fillWidth: true; part: panel.txTypeChoose }
                ActionButton { Layout.rightMargin: 4; part: panel.btnTypeChoose; labelKey: "tx_army_chooseTroops"; colour: Theme.jade }
            }
        }
        Rows { Layout.preferredHeight: 202; part: panel.listGeneralItemUI; columns: 2 }
    }
    Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; part: panel.txMoney; ink: Theme.goldDark }
}
