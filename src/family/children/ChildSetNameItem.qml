import QtQuick
import QtQuick.Layouts

View {
    implicitHeight: block.implicitHeight

    Section {
        id: block

        width: parent.width

        RowLayout {
            spacing: 8

            Picture { part: panel.imgBaby; size: 68 }
            Tag { part: panel.txSex }
            GameInput { part: panel.iFd; color: Theme.card }
            IconButton { part: panel.btnRoll; iconKey: "icon_dice"; size: 56 }
        }
        Slot { Layout.fillWidth: true; part: panel.options }
    }
}
