import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_army_records"
    cardWidth: 500

    Paragraph { visible: view.panel.txNoRecord.shown; key: "tx_army_noRecord"; ink: Theme.muted }
    Rows { Layout.maximumHeight: 640; part: view.panel.listAll; spacing: 8 }
}
