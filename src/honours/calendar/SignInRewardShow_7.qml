import QtQuick
import QtQuick.Layouts

GameScreen {
    id: view

    titleKey: "tx_ui_signInTitle"
    spacing: 6

    backdrop: Picture {
        y: 76
        width: parent.width
        height: 150
        key: "calendar_backdrop"

        Picture { x: 346; y: 4; width: 135; height: 146; part: view.panel.fereIcon }
        Label { x: 22; y: 18; key: "tx_ui_signInMotto"; size: Theme.textTitle; ink: Theme.cinnabar }
        Tag { x: 20; y: 112; key: "tx_ui_signInRule" }
    }

    Rows { Layout.topMargin: 142; part: view.panel.weeks }
    Divider { visible: view.panel.extras.count > 0; key: "tx_ui_signInExtras" }
    Rows { Layout.fillHeight: false; Layout.minimumHeight: implicitHeight; part: view.panel.extras; columns: 4; spacing: 8 }
}
