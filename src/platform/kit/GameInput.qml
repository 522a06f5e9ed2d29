import QtQuick
import Ledger.Engine

// A ui::InputField. Its placeholder is the part's own, else the text of `placeholderKey`.
Card {
    id: field

    required property Part part
    property string placeholderKey
    property alias inputMethodHints: input.inputMethodHints
    property alias echoMode: input.echoMode

    function showText() {
        if (input.text !== part.plainText)
            input.text = part.plainText
    }

    implicitWidth: 160
    implicitHeight: Theme.touch
    visible: part.shown
    color: Theme.paper
    border.color: input.activeFocus ? Theme.gold : Theme.line
    border.width: 2
    Component.onCompleted: {
        part.attach(input)
        showText()
    }

    Connections {
        target: field.part
        function onChanged() { field.showText() }
    }
    Label {
        id: placeholder

        anchors.fill: input
        visible: input.text === "" && input.preeditText === ""
        text: field.part.placeholder !== "" ? field.part.placeholder : Stage.text(field.placeholderKey)
        horizontalAlignment: Text.AlignHCenter
        ink: Theme.muted
    }
    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        clip: true
        enabled: field.part.enabled
        color: Theme.ink
        selectionColor: Theme.gold
        font.pixelSize: Theme.textLarge
        // While the placeholder shows, the caret stands where its words begin, not in their middle.
        horizontalAlignment: placeholder.visible ? TextInput.AlignLeft : TextInput.AlignHCenter
        leftPadding: placeholder.visible ? Math.max(0, (width - Math.min(placeholder.contentWidth, width)) / 2) : 0
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: field.part.type(text)
    }
}
