import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_store_unlockTitle"
    actions: ActionButton { part: view.panel.btnOK; labelKey: "tx_store_ok" }

    Picture { part: view.panel.imgFere; size: 260 }
    Label { Layout.alignment: Qt.AlignHCenter; part: view.panel.textName; size: Theme.textTitle }
    Paragraph { part: view.panel.textDes }
}
