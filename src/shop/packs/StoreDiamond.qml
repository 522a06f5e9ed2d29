import QtQuick

StoreShelf {
    id: view

    hasNotice: panel.firstCharge.shown || panel.goFirstChargeAwardTip.shown

    Paragraph { visible: view.panel.firstCharge.shown; key: "tx_store_firstDouble"; lineHeight: 1 }
    Paragraph { visible: view.panel.goFirstChargeAwardTip.shown; key: "tx_store_giftTip"; ink: Theme.cinnabar; lineHeight: 1 }
}
