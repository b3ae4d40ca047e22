import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvella

// The shadow, the mask, the blur and the colorization of the program's documents, with the
// property names of the effect item of newer Qt releases: swapping in that item later changes only
// this document. Qt 6.4 draws them with the Qt 5 compatibility effects; the software renderer draws
// no shader effects, so there the source is drawn plainly, with no shadow, no mask and its own
// colours, and a blurred source not at all (a sharp copy would pass for glass that is not there:
// the user's own ground shows instead).
Item {
    id: root

    property Item source
    property bool autoPaddingEnabled: true

    property bool shadowEnabled: false
    property color shadowColor: "black"
    property real shadowOpacity: 1
    property real shadowBlur: 1
    property int blurMax: 32
    property real shadowHorizontalOffset: 0
    property real shadowVerticalOffset: 0
    property real shadowScale: 1

    // The blur takes blurMax too, bounded at 64 as the compatibility blur is.
    property bool blurEnabled: false
    property real blur: 0
    property real saturation: 0
    property real brightness: 0

    property bool maskEnabled: false
    property Item maskSource
    property real maskThresholdMin: 0
    property real maskSpreadAtMin: 0

    // 1 turns everything the source draws into colorizationColor, keeping its coverage; with a
    // white colour that already is the brightest result, so it takes no brightness of its own.
    // Not combined with the shadow, the mask or the blur.
    property real colorization: 0
    property color colorizationColor: "white"

    // False under the software renderer, and until the item is in a window.
    readonly property bool drawn: GraphicsInfo.shaderType === GraphicsInfo.RhiShader

    // Blur, then colour, then the mask over the result.
    Loader {
        id: blurred
        anchors.fill: parent
        active: root.drawn && root.blurEnabled
        visible: !root.shadowEnabled
        sourceComponent: Item {
            readonly property Item result: root.maskEnabled ? masked : toned

            FastBlur {
                id: blurPass
                anchors.fill: parent
                source: root.source
                radius: Math.min(64, root.blur * root.blurMax)
                // Blurred again only when the source changes, not on every frame.
                cached: true
                visible: false
            }

            HueSaturation {
                id: saturated
                anchors.fill: parent
                source: blurPass
                saturation: root.saturation
                visible: false
            }

            BrightnessContrast {
                id: toned
                anchors.fill: parent
                source: saturated
                brightness: root.brightness
                visible: !root.maskEnabled
            }

            ThresholdMask {
                id: masked
                anchors.fill: parent
                source: toned
                maskSource: root.maskSource
                threshold: root.maskThresholdMin
                spread: root.maskSpreadAtMin
                visible: root.maskEnabled
            }
        }
    }

    Loader {
        id: mask
        anchors.fill: parent
        active: root.drawn && root.maskEnabled && !root.blurEnabled
        visible: !root.shadowEnabled
        sourceComponent: ThresholdMask {
            source: root.source
            maskSource: root.maskSource
            threshold: root.maskThresholdMin
            spread: root.maskSpreadAtMin
        }
    }

    Loader {
        id: shadow
        anchors.fill: parent
        active: root.drawn && root.shadowEnabled
        sourceComponent: DropShadow {
            readonly property int blurRadius: Math.round(root.shadowBlur * root.blurMax)

            source: root.blurEnabled ? (blurred.item ? blurred.item.result : null)
                  : root.maskEnabled ? mask.item
                  : root.source
            transparentBorder: root.autoPaddingEnabled
            color: Qt.rgba(root.shadowColor.r, root.shadowColor.g, root.shadowColor.b,
                           root.shadowColor.a * root.shadowOpacity)
            radius: blurRadius
            samples: 2 * blurRadius + 1
            // A static shadow is a kept texture: the wide blur runs when its source changes,
            // not on every frame the window draws.
            cached: true
            horizontalOffset: root.shadowHorizontalOffset
            verticalOffset: root.shadowVerticalOffset
            transform: Scale {
                origin.x: root.width / 2
                origin.y: root.height / 2
                xScale: root.shadowScale
                yScale: root.shadowScale
            }
        }
    }

    Loader {
        id: colorize
        anchors.fill: parent
        active: root.drawn && root.colorization > 0 && !root.maskEnabled && !root.shadowEnabled
                && !root.blurEnabled
        sourceComponent: ColorOverlay {
            source: root.source
            color: Qt.rgba(root.colorizationColor.r, root.colorizationColor.g,
                           root.colorizationColor.b, root.colorization)
        }
    }

    // The shadow effect draws its source scaled with the shadow; the source goes on top unscaled.
    ShaderEffectSource {
        anchors.fill: parent
        visible: !root.drawn ? !root.blurEnabled
                             : root.shadowEnabled && !root.maskEnabled && !root.blurEnabled
                               && root.shadowScale !== 1
        sourceItem: visible ? root.source : null
    }
}
