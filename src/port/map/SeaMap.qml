pragma ComponentBehavior: Bound

import QtQuick
import Ledger.Engine

// The sea. Everything on it is placed in the units of the chart, which lies in its middle.
View {
    id: sea

    clip: true

    Item {
        id: chart

        // Seconds, for whatever drifts or rocks. They stand still while the map is hidden.
        property real time
        readonly property var sails: sea.panel.fleet.values
        readonly property int valuesPerSail: 5

        anchors.centerIn: parent
        width: 540
        height: 680

        FrameAnimation { running: sea.part.visible; onTriggered: chart.time += frameTime * (sea.panel.boosted.shown ? 2 : 1) }

        Picture { y: -130; width: 540; height: 940; key: "port_chart" }

        Canvas {
            readonly property var curves: sea.panel.routes.values

            width: chart.width * Theme.density
            height: chart.height * Theme.density
            scale: 1 / Theme.density
            transformOrigin: Item.TopLeft
            onCurvesChanged: requestPaint()
            onPaint: {
                const pen = getContext("2d"), c = curves
                pen.reset()
                pen.scale(Theme.density, Theme.density)
                pen.strokeStyle = Theme.card
                pen.lineWidth = 2.5
                pen.lineCap = "round"
                pen.setLineDash([2, 3.5])
                pen.beginPath()
                for (let i = 0; i < c.length; i += 8) {
                    pen.moveTo(c[i], c[i + 1])
                    pen.bezierCurveTo(c[i + 2], c[i + 3], c[i + 4], c[i + 5], c[i + 6], c[i + 7])
                }
                pen.stroke()
            }
        }

        Picture { x: 452; y: Math.round(372 + 3 * Math.sin(chart.time)); key: "port_whale"; size: 76 }
        Layer { anchors.fill: parent; part: sea.panel.towns }

        Item {
            Repeater {
                model: 10

                SeaMapShip {
                    required property int index
                    readonly property int first: index * chart.valuesPerSail

                    visible: first < chart.sails.length
                    x: chart.sails[first] ?? 0
                    y: chart.sails[first + 1] ?? 0
                    z: Math.round(y / 20)
                    heading: chart.sails[first + 2] ?? 0
                    ships: chart.sails[first + 3] ?? 1
                    underWay: chart.sails[first + 4] === 1
                    swell: Math.sin(2.4 * chart.time + index)
                }
            }
        }

        // The towns' names stay readable over the ships that pass them.
        Repeater {
            id: names

            model: sea.panel.towns.rows

            Tag {
                required property Part row
                readonly property var parts: row.parts

                x: parts.place.values[0] - width / 2
                y: parts.place.values[1] + 20
                visible: parts.isOpen.shown && parts.title.shown
                part: parts.title
                colour: Theme.cinnabar
            }
        }

        Picture { x: (chart.time * 14 + 300) % 700 - 80; y: 52 + 10 * Math.sin(chart.time / 2); key: "port_gulls"; size: 56 }

        // The fair wind of a boost.
        Repeater {
            model: sea.panel.boosted.shown ? 4 : 0

            Picture {
                required property int index

                x: (chart.time * 60 + index * 263) % 700 - 80
                y: 110 + index * 135
                key: "port_gust"
            }
        }

        // What trips pay. The pays of trips that end together stand one over another, the latest lowest, so
        // that each stays readable, and a pay that would rise across a town's name rises above it instead.
        Repeater {
            id: pays

            model: sea.panel.labels.rows

            Slot {
                id: pay

                required property Part row
                // How far it is raised to keep clear of the towns' names: from its start, 60 over where the trip
                // ended, it rises 50, and it is 28 high.
                readonly property real clearance: {
                    const at = row.parts.place.values
                    let lift = 0
                    for (let i = 0; i < names.count; ++i) {
                        const name = names.itemAt(i)
                        if (!name || !name.visible || Math.abs(name.x + name.width / 2 - at[0]) > name.width / 2 + 60)
                            continue
                        const bottom = at[1] - 32 - 34 * pay.later
                        if (bottom - 78 < name.y + name.height + 4 && bottom > name.y - 4)
                            lift = Math.max(lift, bottom - (name.y - 4))
                    }
                    return lift
                }
                // The pays that began after this one, near where it began, and still rise.
                readonly property int later: {
                    const mine = row.parts
                    let count = 0
                    for (let i = 0; mine.m_Animator.checked && i < pays.count; ++i) {
                        const slot = pays.itemAt(i) as Slot
                        const other = slot && slot !== pay ? slot.part.parts : null
                        if (other && other.m_Animator.checked
                            && other.m_Animator.value < mine.m_Animator.value
                            && Math.abs(other.place.values[0] - mine.place.values[0]) < 100
                            && Math.abs(other.place.values[1] - mine.place.values[1]) < 40)
                            ++count
                    }
                    return count
                }

                anchors.fill: parent
                part: row
                transform: Translate {
                    y: -34 * pay.later - pay.clearance

                    Behavior on y { NumberAnimation { duration: Theme.quick } }
                }
            }
        }
    }
}
