import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_army_records"
    cardWidth: 500

    Paragraph { visible: panel.txNoRecord.shown; key: "tx_army_noRecord"; ink: Theme.muted }
    Rows { Layout.maximumHeight: 640; part: panel.listAll; spacing: 8 }
}
