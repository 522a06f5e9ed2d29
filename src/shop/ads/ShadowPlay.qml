import QtQuick
import QtQuick.Layouts

// A caravan crosses a lit screen while the verses pass.
View {
    id: play

    readonly property real done: panel.progress.value

    // A puppet that sways on its rod as it is carried across.
    component Puppet: Picture {
        required property real lag
        required property real done
        readonly property real sway: Math.sin(done * 34 + lag)

        x: 140 + done * 420 - lag
        y: parent.height - 194 - 5 * Math.abs(sway)
        width: 176
        height: 170
        rotation: 3 * sway
        transformOrigin: Item.Bottom
    }

    Scrim { color: Theme.ink }
    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        spacing: 28

        Label { Layout.alignment: Qt.AlignHCenter; key: "tx_video_playTitle"; size: Theme.textTitle; ink: Theme.goldLight }
        // The screen stands taller on a tall screen, showing more of the lamp-lit sky over the caravan.
        Item {
            implicitWidth: 540
            implicitHeight: 400 + 240 * Theme.tall
            clip: true

            Picture { anchors.fill: parent; key: "video_stage"; cover: true }
            Puppet { key: "video_merchant"; done: play.done; lag: 0 }
            Puppet { key: "video_camel"; done: play.done; lag: 130 }
            Puppet { key: "video_camel"; done: play.done; lag: 310 }
            Puppet { key: "video_camel"; done: play.done; lag: 490 }
            Picture { anchors.fill: parent; key: "video_frame"; cover: true }
            Picture { width: parent.width; height: 60; key: "video_valance" }
        }
        Label { Layout.alignment: Qt.AlignHCenter; part: play.panel.txVerse; size: Theme.textHuge - 4; ink: Theme.card }
        Bar { Layout.leftMargin: 60; Layout.rightMargin: 60; part: play.panel.progress; colour: Theme.gold }
        Label { Layout.alignment: Qt.AlignHCenter; part: play.panel.txCountdown; ink: Theme.line }
        ActionButton { part: play.panel.btnLeave; labelKey: "tx_video_leave"; colour: Theme.muted; textSize: Theme.textBody }
    }
}
