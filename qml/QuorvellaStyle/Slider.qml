import QtQuick
import QtQuick.Templates as T

// Horizontal only: the program has no vertical slider.
T.Slider {
    id: control

    implicitWidth: 160
    implicitHeight: 24
    padding: 4

    background: Item {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - 2
        width: control.availableWidth
        height: 4

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: control.palette.mid
        }

        // Ends under the handle: its left edge at 0, its centre at 0.5, its right edge at 1.
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: control.palette.highlight
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        implicitWidth: 16
        implicitHeight: 16
        radius: 8
        color: control.pressed ? control.palette.highlight : control.palette.window
        border.width: 2
        border.color: control.palette.highlight
    }
}
