import QtQuick
import Quorvella
import "IconDrawings.js" as Drawings

// The interface's icons: line drawings on a 24-unit grid, painted in code so they stay sharp at
// any size and take any colour. An unknown or empty name paints nothing.
Canvas {
    id: icon

    property string name: ""
    property color color: Tema.ink
    // Line width in grid units, so it scales with the icon.
    property real stroke: 1.8

    implicitWidth: 18
    implicitHeight: 18

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onStrokeChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const g = getContext("2d")
        g.reset()
        g.clearRect(0, 0, width, height)
        const s = Math.min(width, height) / 24
        // Own entries only: "constructor" and the like are no icons.
        if (!Drawings.drawings.hasOwnProperty(name) || !(s > 0))
            return
        g.scale(s, s)
        g.lineWidth = stroke
        g.strokeStyle = color
        g.fillStyle = color
        g.lineCap = "round"
        g.lineJoin = "round"
        Drawings.drawings[name](g)
    }
}
