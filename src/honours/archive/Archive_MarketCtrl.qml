import QtQuick
import QtQuick.Layouts

View {
    id: view

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        // The stall keeps its two shelves however many goods stand on them.
        Section {
            color: Theme.well

            Divider { key: "tx_ui_archiveOnSale" }
            Rows { Layout.preferredHeight: 250 + 48 * Theme.tall; part: view.panel.contentSell; columns: 4 }
            Paragraph { part: view.panel.TextAlterGoods; size: Theme.textSmall }
        }
        Divider { key: "tx_ui_archiveInReserve" }
        Rows { Layout.leftMargin: 12; Layout.rightMargin: 12; part: view.panel.contentRepertory; columns: 4 }
        ActionButton { Layout.preferredWidth: 280; part: view.panel.btnAffirm; labelKey: "tx_ui_archiveConfirmGoods" }
    }
}
