import QtQuick

ArchiveTile {
    implicitHeight: 150
    picture: panel.Img_Head
    name: panel.Text_Msg
    tapPart: panel.btn
}
