import QtQuick
import QtQuick.Layouts

// To be laid over the list that it loads.
View {
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Picture { visible: panel.objLoading.shown || panel.objNetUnsteady.shown; key: "online_cloud"; size: 96; grey: panel.objNetUnsteady.shown }
        Paragraph { visible: panel.objLoading.shown; key: "tx_ui_dramaLoading"; ink: Theme.muted }
        Paragraph { visible: panel.objNetUnsteady.shown; key: "tx_ui_dramaNoNet"; ink: Theme.muted }
        ActionButton { part: panel.btnReconnect; labelKey: "tx_ui_dramaReconnect"; colour: Theme.slate }
    }
}
