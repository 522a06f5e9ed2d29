import QtQuick

StoreShelf {
    Paragraph { part: panel.textFreeWatchTicket }
}
