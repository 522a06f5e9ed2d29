import QtQuick

// The lantern bridge where one goes to meet somebody, and those met there.
View {
    id: view

    // The river under the bridge runs on at the foot of the page, behind the candidates, so that a short list is not
    // left over bare paper.
    Picture { anchors.bottom: parent.bottom; width: parent.width; height: 320 + 100 * Theme.tall; cover: true; key: "date_river" }
    // On a tall screen the picture shows more of its sky, where two magpies fly.
    Picture { id: bridge; width: parent.width; height: width * 170 / 540 + 120 * Theme.tall; key: "date_bridge"; cover: true }
    ActionButton {
        id: roll

        anchors { horizontalCenter: parent.horizontalCenter; top: bridge.bottom; topMargin: -30 }
        width: 250
        part: view.panel.btnRoll
        labelKey: "tx_ui_dateRoll"
        note: view.panel.txRollPrice.text + Theme.word("tx_code_liang")
        colour: part.checked ? Theme.cinnabar : Theme.disabled

        SequentialAnimation on scale {
            running: roll.visible && roll.part.checked
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 1.04; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }
    ActionButton {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: roll.verticalCenter }
        width: 118
        part: view.panel.ad_Refesh
        labelKey: "tx_ui_dateRefresh"
        note: view.panel.txAdTime.text
        textSize: Theme.textBody
        colour: Theme.slate
        scale: visible ? 1 : 0.3

        Behavior on scale { NumberAnimation { duration: 2 * Theme.motion; easing.type: Easing.OutBack } }
    }
    Rows {
        id: list

        anchors { left: parent.left; right: parent.right; top: roll.bottom; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 6 }
        part: view.panel.listDateItem
    }
    Label {
        anchors.centerIn: list
        visible: view.panel.txFereNone.shown
        key: "tx_ui_dateNone"
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.3
        ink: Theme.muted
    }
}
