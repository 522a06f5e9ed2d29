import QtQuick
import Ledger.Engine

// Places a panel: makes its view when it is first visible, and sizes that view to itself.
Loader {
    id: slot

    required property Part part
    readonly property bool wanted: part.visible

    function load() {
        if (wanted && status === Loader.Null && part.view !== "" && Stage.mayMake(slot)) {
            const view = Qt.resolvedUrl(part.view + ".qml")
            // A large view is made over a few frames, and shows once it is whole. Its file is read now, as it would
            // otherwise be read on another thread, which nothing waits for.
            asynchronous = !Stage.allAtOnce()
            if (asynchronous)
                Qt.createComponent(view)
            setSource(view, { part: part })
        }
    }

    visible: part.shown
    onLoaded: if (asynchronous) Stage.relayout(item)
    onWantedChanged: load()
    Component.onCompleted: {
        part.attach(slot)
        load()
    }
}
