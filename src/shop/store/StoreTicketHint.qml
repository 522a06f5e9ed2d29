import QtQuick

StoreExchange { currencyKey: "icon_ticket" }
