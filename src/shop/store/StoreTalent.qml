import QtQuick
import QtQuick.Layouts
import Ledger.Engine

StoreShelf {
    Paragraph { key: "tx_store_talentTip" }
}
