import QtQuick

StoreShelf {
    Paragraph { key: "tx_store_talentTip" }
}
