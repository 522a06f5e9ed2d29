import QtQuick
import QtQuick.Layouts
import Ledger.Engine

// The life at a glance: age, cash, assets, mood and reputation. `parts` are those of the GameCtrl.
Rectangle {
    id: bar

    required property var parts

    // A swell that comes and goes while that animator plays.
    function pulse(animator: Part, strength: real): real {
        return animator.checked ? 1 + strength * Math.sin(Math.PI * animator.value) : 1
    }

    height: 128
    color: Theme.ink

    Group { anchors.fill: parent; part: bar.parts.topBar }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.gold }

    Rectangle {
        id: age
        x: 14
        y: 14
        width: 98
        height: 98
        radius: 49
        color: bar.parts.objKeepAgeNextyear.shown ? Theme.jade : Theme.cinnabar
        border { color: Theme.gold; width: 3 }

        Picture { anchors.fill: parent; part: bar.parts.imgAge }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 13; part: bar.parts.yera_UI; size: Theme.textHuge; ink: Theme.card }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 57
            text: Stage.text("tx_game_ageOf").replace("{0}", bar.parts.maxYera_UI.text)
            size: Theme.textSmall
            ink: Theme.card
        }
    }

    ColumnLayout {
        anchors { left: age.right; leftMargin: 14; right: parent.right; rightMargin: 78; verticalCenter: age.verticalCenter }
        spacing: 5

        RowLayout {
            spacing: 7
            Picture { key: "icon_coin"; size: 34 }
            Item {
                id: cash

                // The cash swells by this much when it changes.
                readonly property real swell: 0.12

                Layout.fillWidth: true
                Layout.preferredHeight: 40

                // Fitted into the room that its swell leaves, so that the largest sum stays clear of the menu button.
                Label {
                    width: parent.width / (1 + cash.swell)
                    height: parent.height
                    part: bar.parts.money_UI
                    size: Theme.textTitle + 2
                    ink: Theme.goldLight
                    scale: bar.pulse(bar.parts.m_moneyChangeAni, cash.swell)
                    transformOrigin: Item.Left
                }
            }
        }
        RowLayout {
            spacing: 8
            Label { key: "tx_game_totalAssets"; size: Theme.textSmall; ink: Theme.line }
            Label { Layout.fillWidth: true; part: bar.parts.totalMoney_UI; ink: Theme.card }
        }
        RowLayout {
            spacing: 8
            Label { key: "tx_game_mood"; size: Theme.textSmall; ink: Theme.line }
            // Calm is in the middle; joy grows to the right and gloom to the left. The ends where a mood event can
            // strike are tinted and notched.
            Rectangle {
                id: mood

                readonly property real gloomEnd: width * Math.max(0, bar.parts.moodGloomMark.fraction)
                readonly property real elationStart: width * Math.min(1, bar.parts.moodElationMark.fraction)

                Layout.fillWidth: true
                implicitHeight: 14
                radius: 7
                color: Theme.inkLight

                Rectangle { width: mood.gloomEnd; height: mood.height; radius: 7; color: Theme.alpha(Theme.water, 0.35) }
                Rectangle {
                    x: mood.elationStart
                    width: mood.width - x
                    height: mood.height
                    radius: 7
                    color: Theme.alpha(Theme.coral, 0.35)
                }
                Rectangle {
                    readonly property bool glad: bar.parts.sdMood_red.shown
                    x: glad ? mood.width / 2 : mood.width / 2 - width
                    width: mood.width / 2 * (glad ? bar.parts.sdMood_red : bar.parts.sdMood_blue).fraction
                    height: mood.height
                    radius: 4
                    color: glad ? Theme.coral : Theme.water
                }
                Rectangle { anchors.centerIn: parent; width: 3; height: 20; radius: 1.5; color: Theme.line }
                Rectangle { x: mood.gloomEnd - 1; y: -4; width: 2; height: 22; visible: mood.gloomEnd > 0; color: Theme.goldLight }
                Rectangle {
                    x: mood.elationStart - 1
                    y: -4
                    width: 2
                    height: 22
                    visible: mood.elationStart < mood.width
                    color: Theme.goldLight
                }
            }
            Label {
                Layout.preferredWidth: 34
                part: bar.parts.mood_UI
                size: Theme.textSmall
                ink: bar.parts.objMoodWarn.shown ? Theme.coral : Theme.card
            }
            Label { Layout.leftMargin: 6; key: "tx_game_reputation"; size: Theme.textSmall; ink: Theme.line }
            Label { Layout.preferredWidth: 60; part: bar.parts.reputation_UI; ink: Theme.card }
        }
    }

    RoundButton { x: parent.width - 60; y: 9; part: bar.parts.btnMenu; iconKey: "icon_game_menu"; colour: Theme.inkLight }
    Picture {
        id: badge
        x: parent.width - 65
        y: 64
        part: bar.parts.imgAssetLv
        size: 56
        scale: bar.pulse(bar.parts.amtAssetLv, 0.35)
    }
    IconButton { anchors.centerIn: badge; part: bar.parts.objBtnQualifyPKMsg; size: 52 }
}
