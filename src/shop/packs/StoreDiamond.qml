import QtQuick

StoreShelf {
    hasNotice: panel.firstCharge.shown || panel.goFirstChargeAwardTip.shown

    Paragraph { visible: panel.firstCharge.shown; key: "tx_store_firstDouble"; lineHeight: 1 }
    Paragraph { visible: panel.goFirstChargeAwardTip.shown; key: "tx_store_giftTip"; ink: Theme.cinnabar; lineHeight: 1 }
}
