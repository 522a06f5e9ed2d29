import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    title: panel.txName.text
    cardWidth: 510
    spacing: Theme.gap
    actions: [
        ActionButton { part: view.panel.btnPay; labelKey: "tx_army_pay" },
        ActionButton { part: view.panel.btnEscape; labelKey: "tx_army_escape"; colour: Theme.muted },
        ActionButton { part: view.panel.btnBattle; labelKey: "tx_army_battle" }
    ]

    RowLayout {
        spacing: Theme.margin
        Thumbnail { part: view.panel.icon; size: 120 }
        ColumnLayout {
            spacing: 12
            Fact { labelKey: "tx_army_fightValue"; part: view.panel.txFightValue; ink: Theme.cinnabar }
            Fact { labelKey: "tx_army_wealth"; part: view.panel.txEnemyAsset }
            Fact { labelKey: "tx_army_cost"; part: view.panel.txFightCost }
        }
    }
    Section {
        RowLayout {
            Label { Layout.fillWidth: true; part: view.panel.txWeak; size: Theme.textSmall + 1; wrapMode: Text.Wrap }
            ActionButton { part: view.panel.btnOvercome; labelKey: "tx_army_weaknesses"; colour: Theme.slate }
        }
    }
    Paragraph { visible: view.panel.objPayCostAsk.shown; part: view.panel.txPayCostAsk }
    ColumnLayout {
        visible: view.panel.objPart_Choose.shown
        spacing: Theme.gap

        Section {
            padding: 8

            RowLayout {
                spacing: Theme.gap
                Label { Layout.leftMargin: 4; key: "tx_army_troops"; ink: Theme.muted }
                Label { Layout.fillWidth: true; part: view.panel.txTypeChoose }
                ActionButton { Layout.rightMargin: 4; part: view.panel.btnTypeChoose; labelKey: "tx_army_chooseTroops"; colour: Theme.jade }
            }
        }
        Rows { Layout.preferredHeight: 202; part: view.panel.listGeneralItemUI; columns: 2 }
    }
    Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; part: view.panel.txMoney; ink: Theme.goldDark }
}
