import QtQuick
import QtQuick.Layouts

View {
    id: view

    implicitWidth: 400
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: Theme.gap

        HeirloomFrame { id: frame; Layout.alignment: Qt.AlignHCenter; parts: view.panel; size: 180 }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Tag { key: view.panel.starLv.value > 0 ? "tx_heirloom_grade" + view.panel.starLv.value : ""; colour: Qt.darker(frame.gradeColour, 1.15) }
            Label { part: view.panel.txName; size: Theme.textTitle }
        }
        Paragraph { part: view.panel.txStory; size: Theme.textSmall; ink: Theme.muted }
        Section { Paragraph { part: view.panel.txSkill } }
    }
}
