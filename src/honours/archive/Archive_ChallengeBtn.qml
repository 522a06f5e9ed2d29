import QtQuick

HonourCell {
    icon: panel.Img_Head
    name: panel.Text_Msg
    tapPart: panel.btn
}
