import QtQuick
import QtQuick.Layouts

GameDialog {
    titleKey: "tx_career_title"

    RowLayout {
        spacing: 14
        Thumbnail { key: "icon_ledger"; round: true }
        Label { Layout.fillWidth: true; part: panel.txName; size: Theme.textTitle }
        ActionButton { part: panel.btnRename; labelKey: "tx_settings_rename"; colour: Theme.slate }
    }
    Section {
        padding: 16
        Paragraph { part: panel.tx; lineHeight: 1.35; horizontalAlignment: Text.AlignLeft }
    }

    Divider { key: "tx_career_rank" }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        visible: panel.objQualify.shown
        Picture { part: panel.iconBigLv }
        Picture { part: panel.iconSmallLv; size: 44 }
        Label { part: panel.txLv; size: Theme.textLarge }
    }
    Paragraph { visible: !panel.objQualify.shown; key: "tx_career_rankLocked"; ink: Theme.muted }

    Divider { key: "tx_career_scenario" }
    Paragraph { part: panel.txDramaRecord }
    Paragraph { visible: !panel.txDramaRecord.shown; key: "tx_career_scenarioLocked"; ink: Theme.muted }
}
