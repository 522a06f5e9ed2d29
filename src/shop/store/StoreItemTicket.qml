import QtQuick

StoreItem {
    id: view

    currencyKey: "icon_ticket"

    Picture { anchors.right: parent.right; y: -2; part: view.panel.imgCorner; size: 60 }
}
