import QtQuick

StoreExchange { currencyKey: "icon_talent" }
