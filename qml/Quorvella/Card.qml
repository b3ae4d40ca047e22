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

    // The effect keeps the shape it was built for: rebuild it once the size has settled.
    onWidthChanged: if (shadow.active) settle.restart()
    onHeightChanged: if (shadow.active) settle.restart()

    Timer {
        id: settle
        interval: 80
        onTriggered: {
            if (!shadow.active)
                return
            shadow.active = false
            shadow.active = Qt.binding(() => card.elevation > 0)
        }
    }

    Rectangle {
        id: shape
        objectName: "cardShape"
        width: card.width
        height: card.height
        radius: card.radius
        color: Tema.panel
        visible: false
        layer.enabled: card.elevation > 0
    }

    // Below the card's own fill.
    Loader {
        id: shadow
        objectName: "cardShadow"
        z: -1
        width: card.width
        height: card.height
        active: card.elevation > 0
        sourceComponent: Effect {
            source: shape
            autoPaddingEnabled: true
            shadowEnabled: true
            shadowColor: Tema.shadow
            shadowBlur: 1
            blurMax: Math.floor(64 + 16 * card.elevation)
            shadowVerticalOffset: 3 + 4 * card.elevation
            shadowScale: 0.98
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
