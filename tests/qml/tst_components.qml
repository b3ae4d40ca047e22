import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

// Card and RoundClip as the logic tests see them: the software renderer, which draws no shader
// effects, so the shadow is laid out but not drawn and the clip falls back to the rectangle.
PatientTestCase {
    id: testCase
    name: "Components"
    when: windowShown

    Component {
        id: groundComponent
        Window {
            width: 300
            height: 300
            visible: true
            color: "white"
        }
    }

    Component {
        id: cardComponent
        Card { x: 40; y: 40; width: 200; height: 120 }
    }

    Component {
        id: clipComponent
        RoundClip {
            x: 50
            y: 50
            width: 100
            height: 100
            radius: 8
            color: "white"

            Rectangle { width: 100; height: 100; color: "red" }
            // Reaches past the clip's right edge.
            Rectangle { x: 80; y: 40; width: 60; height: 20; color: "blue" }
        }
    }

    Component {
        id: effectComponent
        Item {
            property alias effect: effect
            width: 60
            height: 60

            Rectangle {
                id: hidden
                width: 60
                height: 60
                color: "red"
                visible: false
            }

            Effect {
                id: effect
                anchors.fill: parent
                source: hidden
                shadowEnabled: true
                maskEnabled: true
            }
        }
    }

    function init() {
        Settings.uiTheme = "scuro"
    }

    function cleanupTestCase() {
        init()
    }

    function ground() {
        const window = createTemporaryObject(groundComponent, testCase)
        verify(window)
        waitForRendering(window.contentItem)
        return window
    }

    function make(component, window, properties) {
        const item = createTemporaryObject(component, window.contentItem, properties || {})
        verify(item)
        return item
    }

    function shadowOf(card) {
        const shadow = findChild(card, "cardShadow")
        verify(shadow)
        return shadow
    }

    // Card

    function test_cardLook() {
        const card = make(cardComponent, ground())
        compare(card.radius, 22)
        compare(card.border.width, 1)
        verify(Qt.colorEqual(card.color, Tema.panel))
        verify(Qt.colorEqual(card.border.color, Tema.cardLine))
        Settings.uiTheme = "chiaro"
        verify(Qt.colorEqual(card.color, "#FFFFFF"))
        verify(Qt.colorEqual(card.border.color, Tema.cardLine))
    }

    function test_cardShadowGrowsWithElevation_data() {
        return [
            { tag: "card", elevation: 1, blur: 80, offset: 7 },
            { tag: "card in evidence", elevation: 2, blur: 96, offset: 11 },
            { tag: "window", elevation: 3, blur: 112, offset: 15 },
            { tag: "fraction dropped", elevation: 1.3, blur: 84, offset: 8.2 }
        ]
    }

    function test_cardShadowGrowsWithElevation(row) {
        const card = make(cardComponent, ground(), { elevation: row.elevation })
        const shadow = shadowOf(card)
        const picture = findChild(card, "cardShadowPicture")
        compare(shadow.blur, row.blur)
        fuzzyCompare(shadow.offset, row.offset, 1e-9)
        compare(shadow.scale, 0.98)
        verify(Qt.colorEqual(shadow.color, Tema.shadow))
        // The picture reaches the blur's radius around the card, moved down by the offset.
        compare(picture.x, -row.blur)
        fuzzyCompare(picture.y, -row.blur + row.offset, 1e-9)
        fuzzyCompare(picture.width * picture.scale, card.width + 2 * row.blur, 1e-9)
        fuzzyCompare(picture.height * picture.scale, card.height + 2 * row.blur, 1e-9)
        // Beneath the card's own fill.
        verify(shadow.z < 0)
    }

    // No shader effects here: the shadow is neither drawn nor made.
    function test_cardDrawsNoShadowWithoutShaders() {
        const card = make(cardComponent, ground())
        const shadow = shadowOf(card)
        verify(!UiPlatform.shaders)
        verify(!shadow.visible)
        compare(String(findChild(card, "cardShadowPicture").source), "")
    }

    // A wide card takes the same picture as one just past the widest the blur can tell apart.
    function test_cardShadowPictureStopsGrowing() {
        const card = make(cardComponent, ground())
        const shadow = shadowOf(card)
        const widest = 2 * (card.radius + shadow.blur) + 2
        card.width = 120
        card.height = 90
        compare(shadow.shapeWidth, 120)
        compare(shadow.shapeHeight, 90)
        card.width = 1400
        card.height = widest + 0.5
        compare(shadow.shapeWidth, widest)
        compare(shadow.shapeHeight, widest)
    }

    function test_flatCardHasNoShadow() {
        const card = make(cardComponent, ground(), { elevation: 0 })
        const shadow = shadowOf(card)
        verify(!shadow.shown)
        card.elevation = 1
        compare(shadow.blur, 80)
        card.elevation = 0
        verify(!shadow.shown)
    }

    // RoundClip and the effect without shader effects

    // Opaque, plain clipping cuts (a layer would be painted again on every frame); faded, a layer
    // fades the whole as one picture, so the blue child does not show the red one through it.
    function test_roundClipFallsBackToTheRectangle_data() {
        return [
            { tag: "opaque", opacity: 1, layered: false,
              centre: "red", inside: "blue", outside: "white" },
            { tag: "faded", opacity: 0.5, layered: true,
              centre: Qt.rgba(1, 0.5, 0.5, 1), inside: Qt.rgba(0.5, 0.5, 1, 1), outside: "white" }
        ]
    }

    function test_roundClipFallsBackToTheRectangle(data) {
        const window = ground()
        const clip = make(clipComponent, window, { opacity: data.opacity })
        compare(clip.layer.enabled, data.layered)
        compare(clip.clip, !data.layered)
        waitForRendering(window.contentItem)
        const image = grabImage(window.contentItem)
        const near = (got, want) => Math.abs(got.r - want.r) < 0.02 && Math.abs(got.g - want.g) < 0.02
                                    && Math.abs(got.b - want.b) < 0.02
        verify(near(image.pixel(75, 75), Qt.color(data.centre)), "centre " + image.pixel(75, 75))
        verify(near(image.pixel(50, 50), Qt.color(data.centre)), "corner " + image.pixel(50, 50))
        verify(near(image.pixel(145, 100), Qt.color(data.inside)), "inside " + image.pixel(145, 100))
        // What reaches past the edge is cut.
        verify(near(image.pixel(160, 100), Qt.color(data.outside)), "outside " + image.pixel(160, 100))
    }

    function test_effectDrawsItsSourcePlainly() {
        const window = ground()
        const holder = make(effectComponent, window)
        verify(!holder.effect.drawn)
        waitForRendering(window.contentItem)
        const image = grabImage(window.contentItem)
        verify(Qt.colorEqual(image.pixel(30, 30), "red"), "source " + image.pixel(30, 30))
        verify(Qt.colorEqual(image.pixel(0, 0), "red"), "unmasked corner " + image.pixel(0, 0))
        verify(Qt.colorEqual(image.pixel(30, 65), "white"), "no shadow " + image.pixel(30, 65))
    }

    function test_effectDrawsNoBlurredCopy() {
        const window = ground()
        const holder = make(effectComponent, window)
        holder.effect.shadowEnabled = false
        holder.effect.blurEnabled = true
        holder.effect.blur = 1
        waitForRendering(window.contentItem)
        const image = grabImage(window.contentItem)
        verify(Qt.colorEqual(image.pixel(30, 30), "white"), "no sharp copy " + image.pixel(30, 30))
    }
}
