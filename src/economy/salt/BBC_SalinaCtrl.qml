import QtQuick
import QtQuick.Layouts

View {
    id: view

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 46
            Layout.rightMargin: 62 // the page's help button
            spacing: Theme.gap

            Label { key: "tx_salt_price"; ink: Theme.muted }
            Amount { part: view.panel.price_Text; size: Theme.textLarge }
            Item { Layout.fillWidth: true }
            Label { key: "tx_salt_marketRisk"; ink: Theme.muted }
            RiskTag { part: view.panel.risk_coal_Text; band: view.panel.risk_coal_Image }
        }
        Rows { Layout.fillHeight: false; part: view.panel.m_SalinaList; columns: 4; spacing: 8 }
        Slot { Layout.fillWidth: true; Layout.fillHeight: true; part: view.panel.salina_Detail }
    }
}
