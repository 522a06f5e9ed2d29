import QtQuick
import QtQuick.Layouts

// The page of pastimes.
View {
    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }

        Amount { Layout.alignment: Qt.AlignHCenter | Qt.AlignTop; part: panel.money_text }
    }
}
