import QtQuick
import Quorvella

// A rectangle that cuts its own fill, border and children to its rounded corners; plain clipping
// would cut only to the rectangle. The software renderer draws no mask: there plain clipping cuts
// to the rectangle, and a layer is kept only to fade the whole as one picture (that renderer paints
// every layer again on every frame, whether anything in it changed or not).
Rectangle {
    id: clipRoot

    layer.enabled: UiPlatform.shaders || opacity < 1
    clip: !layer.enabled
    // Chosen once, before any window: an effect switched on after the window has started drawing
    // leaves the clip tied to that window after it leaves it (Qt 6.4), and the window's teardown
    // then reaches into freed memory, a crash when the program closes.
    layer.effect: UiPlatform.shaders ? roundMask : null

    Component {
        id: roundMask

        Effect {
            maskEnabled: true
            maskSource: roundShape
            maskThresholdMin: 0.5
            maskSpreadAtMin: 1.0
        }
    }

    Rectangle {
        id: roundShape
        width: clipRoot.width
        height: clipRoot.height
        radius: clipRoot.radius
        color: "black"
        visible: false
        // Only a clip that masks needs its shape as a texture.
        layer.enabled: clipRoot.layer.enabled
        layer.smooth: true
    }
}
