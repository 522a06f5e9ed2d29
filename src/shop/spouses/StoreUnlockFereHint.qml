import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_store_unlockTitle"
    actions: ActionButton { part: panel.btnOK; labelKey: "tx_store_ok" }

    Picture { part: panel.imgFere; size: 260 }
    Label { Layout.alignment: Qt.AlignHCenter; part: panel.textName; size: Theme.textTitle }
    Paragraph { part: panel.textDes }
}
