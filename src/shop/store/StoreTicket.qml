import QtQuick
import QtQuick.Layouts
import Ledger.Engine

StoreShelf {
    Paragraph { part: panel.textFreeWatchTicket }
}
