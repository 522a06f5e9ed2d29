import QtQuick

StoreItem {
    currencyKey: "icon_ticket"

    Picture { anchors.right: parent.right; y: -2; part: panel.imgCorner; size: 60 }
}
