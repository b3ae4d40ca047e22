import QtQuick

// The tick of a ticked box or menu entry, drawn rather than written: no font has to hold it.
// Two rounded bars, not a Shape: Qt 6.4's Shape keeps the drawing the window deleted when it
// left the window, and once back (a sheet or menu closed and opened again before a frame) it
// writes through it if the new drawing was given the old one's memory, a crash.
Item {
    id: mark

    property color color: "black"

    implicitWidth: 12
    implicitHeight: 10

    // A stroke 2 px wide with round ends, from (x1, y1) to (x2, y2).
    component Stroke: Rectangle {
        property real x1: 0
        property real y1: 0
        property real x2: 0
        property real y2: 0

        x: (x1 + x2) / 2 - width / 2
        y: (y1 + y2) / 2 - height / 2
        width: Math.hypot(x2 - x1, y2 - y1) + height
        height: 2
        radius: height / 2
        rotation: Math.atan2(y2 - y1, x2 - x1) * 180 / Math.PI
        antialiasing: true
        color: mark.color
    }

    Stroke { x1: 2.5; y1: 5.5; x2: 5; y2: 8.5 }
    Stroke { x1: 5; y1: 8.5; x2: 10.5; y2: 1.5 }
}
