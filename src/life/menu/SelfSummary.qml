import QtQuick
import QtQuick.Layouts

GameDialog {
    id: view

    titleKey: "tx_career_title"

    RowLayout {
        spacing: 14
        Thumbnail { key: "icon_ledger"; round: true }
        Label { Layout.fillWidth: true; part: view.panel.txName; size: Theme.textTitle }
        ActionButton { part: view.panel.btnRename; labelKey: "tx_settings_rename"; colour: Theme.slate }
    }
    Section {
        padding: 16
        // Each line is a caption, a space and a figure.
        Repeater {
            model: view.panel.tx.plainText.split("\n")

            Fact {
                required property string modelData

                label: modelData.split(" ")[0]
                text: modelData.substring(label.length + 1)
            }
        }
    }

    Divider { key: "tx_career_rank" }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        visible: view.panel.objQualify.shown
        Picture { part: view.panel.iconBigLv }
        Picture { part: view.panel.iconSmallLv; size: 44 }
        Label { part: view.panel.txLv; size: Theme.textLarge }
    }
    Paragraph { visible: !view.panel.objQualify.shown; key: "tx_career_rankLocked"; ink: Theme.muted }

    Divider { key: "tx_career_scenario" }
    Paragraph { part: view.panel.txDramaRecord }
    Paragraph { visible: !view.panel.txDramaRecord.shown; key: "tx_career_scenarioLocked"; ink: Theme.muted }
}
