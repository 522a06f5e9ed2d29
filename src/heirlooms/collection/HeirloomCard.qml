import QtQuick
import QtQuick.Layouts

View {
    implicitWidth: 400
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: Theme.gap

        HeirloomFrame { id: frame; Layout.alignment: Qt.AlignHCenter; parts: panel; size: 180 }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Tag { key: panel.starLv.value > 0 ? "tx_heirloom_grade" + panel.starLv.value : ""; colour: Qt.darker(frame.gradeColour, 1.15) }
            Label { part: panel.txName; size: Theme.textTitle }
        }
        Paragraph { part: panel.txStory; size: Theme.textSmall; ink: Theme.muted }
        Section { Paragraph { part: panel.txSkill } }
    }
}
