import QtQuick
import QtQuick.Layouts

View {
    id: detail

    // A speed, with a mark under it while it is the one at work.
    component SpeedTab: TabButton {
        id: tab

        property bool marked

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            width: 12
            height: 12
            rotation: 45
            visible: tab.marked && tab.part.checked
            color: Theme.cinnabar
            border.color: Theme.card
            border.width: 2
        }
    }

    Card { anchors.fill: parent }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap
            Label { Layout.preferredWidth: 160; part: detail.panel.name_text; size: Theme.textTitle }
            Label { Layout.leftMargin: 6; key: "tx_salt_reserves"; ink: Theme.muted }
            Bar { part: detail.panel.reserves_slider; text: detail.panel.reserves_text.text }
        }
        RowLayout {
            spacing: Theme.margin

            Picture {
                id: scene

                key: "salt_scene"
                size: Math.max(160, Math.min(220 + 60 * Theme.tall, detail.height - 260))
                grey: detail.panel.bg_bannerState.shown || detail.panel.bg_closeState.shown

                Plaque {
                    anchors.centerIn: parent
                    width: 150
                    height: 48
                    rotation: -18
                    visible: scene.grey
                    color: detail.panel.bg_closeState.shown ? Theme.ink : Theme.cinnabar

                    Label {
                        anchors.centerIn: parent
                        key: detail.panel.bg_closeState.shown ? "tx_salt_closedNote" : "tx_salt_sealedNote"
                        size: Theme.textLarge
                        ink: Theme.card
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false
                spacing: scene.size / 4 - 27
                Fact { labelKey: "tx_salt_income"; part: detail.panel.incom_text }
                Fact { labelKey: "tx_salt_yearsLeft"; part: detail.panel.year_text }
                Fact { labelKey: "tx_salt_ownRisk"; part: detail.panel.risk_text }
                Fact { labelKey: "tx_salt_totalRisk"; part: detail.panel.riskState_text }
            }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: 6
            SpeedTab { part: detail.panel.state_01_button; marked: detail.panel.desc_Object.shown }
            SpeedTab { part: detail.panel.state_02_button; marked: detail.panel.desc_Object.shown }
            SpeedTab { part: detail.panel.state_03_button; marked: detail.panel.desc_Object.shown }
            SpeedTab { part: detail.panel.state_04_button; marked: detail.panel.desc_Object.shown }
            SpeedTab { part: detail.panel.state_05_button; marked: detail.panel.desc_Object.shown }
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 62
            spacing: Theme.gap

            Label { key: "tx_salt_value"; ink: Theme.muted }
            Amount { part: detail.panel.value_text; size: Theme.textLarge }
            Item { Layout.fillWidth: true }
            ActionButton { Layout.preferredWidth: 140; part: detail.panel.buy_Obj; labelKey: "tx_salt_buy"; colour: Theme.jade }
            ActionButton { Layout.preferredWidth: 140; part: detail.panel.buy_Obj_drama_s3; labelKey: "tx_salt_buyBack"; colour: Theme.jade }
            ActionButton { Layout.preferredWidth: 140; part: detail.panel.sale_Obj; labelKey: "tx_salt_sell"; colour: Theme.slate }
        }
    }
}
