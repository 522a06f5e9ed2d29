import QtQuick
import QtQuick.Layouts

View {
    id: view

    implicitHeight: block.implicitHeight

    Section {
        id: block

        width: parent.width

        RowLayout {
            spacing: 8

            Picture { part: view.panel.imgBaby; size: 68 }
            Tag { part: view.panel.txSex }
            GameInput { part: view.panel.iFd; color: Theme.card }
            IconButton { part: view.panel.btnRoll; iconKey: "icon_dice"; size: 56 }
        }
        Slot { Layout.fillWidth: true; part: view.panel.options }
    }
}
