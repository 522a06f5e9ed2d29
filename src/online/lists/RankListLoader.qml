import QtQuick
import QtQuick.Layouts

// To be laid over the list that it loads.
View {
    id: view

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Picture { visible: view.panel.objLoading.shown || view.panel.objNetUnsteady.shown; key: "online_cloud"; size: 96; grey: view.panel.objNetUnsteady.shown }
        Paragraph { visible: view.panel.objLoading.shown; key: "tx_ui_dramaLoading"; ink: Theme.muted }
        Paragraph { visible: view.panel.objNetUnsteady.shown; key: "tx_ui_dramaNoNet"; ink: Theme.muted }
        ActionButton { part: view.panel.btnReconnect; labelKey: "tx_ui_dramaReconnect"; colour: Theme.slate }
    }
}
