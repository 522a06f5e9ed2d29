import QtQuick
import Ledger.Engine

// Places a panel: makes its view when it is first visible, and sizes that view to itself.
Loader {
    id: slot

    required property Part part
    readonly property bool wanted: part.visible

    function load() {
        if (wanted && status === Loader.Null && part.view !== "" && Stage.mayMake(slot))
            setSource(Qt.resolvedUrl(part.view + ".qml"), { part: part })
    }

    visible: part.shown
    onWantedChanged: load()
    Component.onCompleted: {
        part.attach(slot)
        load()
    }
}
