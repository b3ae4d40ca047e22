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

    up.indicator: Rectangle {
        x: control.width - width - 2
        y: 2
        implicitWidth: 26
        implicitHeight: 28
        height: control.height - 4
        radius: 6
        color: control.up.pressed ? control.palette.highlight
                                  : control.up.hovered ? control.palette.button : "transparent"

        Text {
            anchors.centerIn: parent
            text: "+"
            color: control.palette.text
            font.pixelSize: 15
        }
    }

    down.indicator: Rectangle {
        x: 2
        y: 2
        implicitWidth: 26
        implicitHeight: 28
        height: control.height - 4
        radius: 6
        color: control.down.pressed ? control.palette.highlight
                                    : control.down.hovered ? control.palette.button : "transparent"

        Text {
            anchors.centerIn: parent
            text: "−"
            color: control.palette.text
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
