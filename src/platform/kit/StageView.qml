import QtQuick
import QtQuick.Window
import Ledger.Engine

// The window's content: a stage 540 units wide and 960 to 1200 high, scaled to fit, with the sheets over the scene.
Rectangle {
    id: root

    width: 540
    height: 960
    color: Theme.ink

    Binding { target: Theme; property: "density"; value: stage.scale * root.Screen.devicePixelRatio }
    Binding { target: Theme; property: "stageHeight"; value: stage.height }

    Rectangle {
        id: stage

        anchors.centerIn: parent
        width: 540
        height: Math.min(1200, Math.round(root.height / scale))
        scale: Math.max(0.1, Math.min(root.width / 540, root.height / 960))
        color: Theme.paper
        clip: true

        Repeater {
            model: Stage.scene

            Slot {
                required property Part row

                anchors.fill: parent
                part: row
            }
        }

        Repeater {
            model: Stage.sheets

            Slot {
                id: entry

                required property Part row

                anchors.fill: parent
                part: row
                // A sheet comes in once its panel is whole: it fades in once over what it shows, not a fade repainted
                // around each row that is made in the frames after it.
                property bool arrived: false
                // Only a sheet that comes back fades in; a new one is there at once.
                property bool comesBack: false
                // The frames it has waited. While views keep being made, say for a list that grows, it comes in
                // after a third of a second all the same.
                property int waited: 0
                // Whether it comes in at the start of the next frame, which then has no views to make besides
                // painting it.
                property bool due: false

                function arrive() {
                    if (!enabled || arrived)
                        return
                    // In a picture of the window it is there at once, as it would be after its fade.
                    fade.enabled = comesBack && !Stage.allAtOnce()
                    arrived = true
                    fade.enabled = true
                }

                enabled: row.depth >= 0
                opacity: arrived ? 1 : 0
                visible: enabled || opacity > 0
                // It is made disabled, and only one that has come in before comes back.
                onEnabledChanged: if (!enabled) { comesBack = comesBack || arrived; arrived = false; waited = 0; due = false }

                // Whether it is still fading in or out.
                readonly property bool fading: opacity !== (arrived ? 1 : 0)

                // Ends its fade at once, as a picture of the window shows it: there is no time to watch it come.
                function endFade() {
                    fade.enabled = false
                    opacity = Qt.binding(() => entry.arrived ? 1 : 0)
                    fade.enabled = true
                }

                Connections {
                    target: Stage
                    enabled: entry.fading

                    function onSynced() {
                        if (Stage.allAtOnce())
                            entry.endFade()
                    }
                }

                Connections {
                    target: Stage
                    enabled: entry.enabled && !entry.arrived && !entry.due

                    function onSynced() {
                        if (Stage.making() && ++entry.waited < 20)
                            return
                        if (Stage.allAtOnce()) {
                            entry.arrive()
                        } else {
                            entry.due = true
                            Stage.comeInLater(entry)
                        }
                    }
                }

                // Until it comes in, it is made beside the stage, out of sight: a sheet that is merely clear still
                // repaints what lies under it wherever a row of it is made.
                transform: Translate { x: entry.enabled && !entry.arrived ? 2 * entry.width : 0 }

                Behavior on opacity { id: fade; NumberAnimation { duration: Theme.quick } }
                // A sheet keeps its place while it fades out.
                Binding on z { when: entry.row.depth >= 0; value: entry.row.depth + 1; restoreMode: Binding.RestoreNone }
            }
        }
    }
}
