import QtQuick

StoreShelf {
    id: view

    Paragraph { part: view.panel.textFreeWatchTicket }
}
