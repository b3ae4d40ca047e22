import QtQuick
import QtQuick.Templates as T

T.SpinBox {
    id: control

    implicitWidth: 130
    implicitHeight: 32
    // 26 of button, 2 from the edge and 2 of gap keep the number clear of the buttons.
    leftPadding: 30
    rightPadding: 30
    font.pixelSize: 13
    editable: true

    contentItem: TextInput {
        text: control.displayText
        font: control.font
        color: control.palette.text
        selectionColor: control.palette.highlight
        selectedTextColor: control.palette.highlightedText
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
        clip: true

        // Keys reach the spin box first, so a handler on it (the canvas editor's undo and redo)
        // can take them before they are typed here.
        Keys.forwardTo: [control]
    }

    up.indicator: SignButton { box: control; button: control.up; x: control.width - width - 2; sign: "+" }
    down.indicator: SignButton { box: control; button: control.down; x: 2; sign: "−" }

    // Each button lights up by its own hover and press.
    component SignButton: Rectangle {
        property T.SpinBox box
        property QtObject button
        property alias sign: signText.text

        y: 2
        implicitWidth: 26
        implicitHeight: 28
        height: box.height - 4
        radius: 6
        color: button.pressed ? box.palette.highlight : button.hovered ? box.palette.button : "transparent"

        Text {
            id: signText
            anchors.centerIn: parent
            color: box.palette.text
            font.pixelSize: 15
        }
    }

    background: Rectangle {
        radius: 8
        color: control.palette.base
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? control.palette.highlight : control.palette.mid
        opacity: control.enabled ? 1 : 0.5
    }
}
