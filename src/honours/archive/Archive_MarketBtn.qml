import QtQuick

ArchiveTile {
    picture: panel.Img_Head
    name: panel.Text_GoodsName
    tapPart: panel.btn
}
