import QtQuick
import QtQuick.Templates as T

T.TextField {
    id: control

    // The width never follows the text: a layout gives the field more room by stretching it.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, 120)
    implicitHeight: Math.max(32, contentHeight + topPadding + bottomPadding)

    topPadding: 7
    bottomPadding: 7
    leftPadding: 10
    rightPadding: 10
    font.pixelSize: 13

    color: control.palette.text
    selectionColor: control.palette.highlight
    selectedTextColor: control.palette.highlightedText
    placeholderTextColor: control.palette.placeholderText
    verticalAlignment: TextInput.AlignVCenter

    Text {
        objectName: "placeholder"
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        // Also hidden while an input method is composing.
        visible: !control.length && !control.preeditText
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 32
        radius: 10
        color: control.palette.base
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? control.palette.highlight : control.palette.mid
        // Only the box fades: the text keeps its strength.
        opacity: control.enabled ? 1 : 0.5
    }
}
