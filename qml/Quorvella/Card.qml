import QtQuick
import Quorvella

// The opaque surface the director window's areas and dialogs sit on: wide corners, a faint sheen
// at the top left and a soft shadow beneath. The colour must stay opaque: the shadow lies under it.
Rectangle {
    id: card

    // 0 no shadow, 1 a card, 2 a card in evidence, 3 a window.
    property real elevation: 1

    radius: Tema.rCard
    color: Tema.panel
    border.width: 1
    border.color: Tema.cardLine

    // Below the card's own fill: the blurred shape comes as one picture made once for each theme,
    // elevation and size class, stretched over the card as a nine-patch, so nothing is blurred
    // while the window draws, nor again when the card changes size. The software renderer draws no
    // shadows.
    Item {
        id: shadow
        objectName: "cardShadow"

        readonly property bool shown: card.elevation > 0 && UiPlatform.shaders
        readonly property int blur: Math.floor(64 + 16 * card.elevation)
        readonly property real offset: 3 + 4 * card.elevation
        readonly property real scale: 0.98
        readonly property color color: Tema.shadow
        readonly property int reach: blur
        // The blur is smooth enough to be made at half size and drawn twice as large.
        readonly property int step: blur >= 16 ? 2 : 1
        // Beyond this the middle of the shadow is the same in every row and column: a wider card
        // takes the same picture, stretched.
        readonly property int widest: 2 * (card.radius + blur) + 2
        readonly property int shapeWidth: Math.min(Math.max(1, Math.ceil(card.width)), widest)
        readonly property int shapeHeight: Math.min(Math.max(1, Math.ceil(card.height)), widest)

        z: -1
        width: card.width
        height: card.height
        visible: shown
        transform: Scale {
            origin.x: card.width / 2
            origin.y: card.height / 2
            xScale: shadow.scale
            yScale: shadow.scale
        }

        BorderImage {
            id: shadowPicture
            objectName: "cardShadowPicture"
            x: -shadow.reach
            y: -shadow.reach + shadow.offset
            width: (card.width + 2 * shadow.reach) / shadow.step
            height: (card.height + 2 * shadow.reach) / shadow.step
            scale: shadow.step
            transformOrigin: Item.TopLeft
            source: shadow.shown && card.width > 0 && card.height > 0
                    ? "image://ombra/" + String(shadow.color).substring(1) + "/" + card.radius
                      + "/" + shadow.blur + "/" + shadow.shapeWidth + "/" + shadow.shapeHeight
                      + "/" + shadow.step
                    : ""
            border.left: Math.floor((sourceSize.width - 1) / 2)
            border.right: Math.floor((sourceSize.width - 1) / 2)
            border.top: Math.floor((sourceSize.height - 1) / 2)
            border.bottom: Math.floor((sourceSize.height - 1) / 2)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Tema.cardSheen }
            GradientStop { position: 0.6; color: "transparent" }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Tema.cardSheen }
            GradientStop { position: 0.5; color: "transparent" }
        }
    }
}
