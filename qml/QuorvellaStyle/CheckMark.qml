import QtQuick
import QtQuick.Shapes

// The tick of a ticked box or menu entry, drawn rather than written: no font has to hold it.
Shape {
    id: mark

    property color color: "black"

    implicitWidth: 12
    implicitHeight: 10

    ShapePath {
        strokeColor: mark.color
        strokeWidth: 2
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        startX: 2.5
        startY: 5.5
        PathLine { x: 5; y: 8.5 }
        PathLine { x: 10.5; y: 1.5 }
    }
}
