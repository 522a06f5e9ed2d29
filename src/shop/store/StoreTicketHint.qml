import QtQuick
import QtQuick.Layouts
import Ledger.Engine

StoreExchange { currencyKey: "icon_ticket" }
