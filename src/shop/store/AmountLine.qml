import QtQuick
import QtQuick.Layouts

// A caption on the left and an amount of some currency on the right.
RowLayout {
    property alias labelKey: caption.key
    property alias part: amount.part
    property alias iconKey: amount.iconKey

    Label { id: caption; Layout.fillWidth: true; ink: Theme.muted }
    Amount { id: amount }
}
