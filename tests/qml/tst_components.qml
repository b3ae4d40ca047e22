import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

// Card and RoundClip as the logic tests see them: the software renderer, which draws no shader
// effects, so the shadow is built but not drawn and the clip falls back to the rectangle.
TestCase {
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

    Component {
        id: spyComponent
        SignalSpy {}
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
        tryCompare(shadow, "status", Loader.Ready)
        const effect = shadow.item
        verify(effect.shadowEnabled)
        verify(effect.autoPaddingEnabled)
        compare(effect.blurMax, row.blur)
        compare(effect.shadowBlur, 1)
        fuzzyCompare(effect.shadowVerticalOffset, row.offset, 1e-9)
        compare(effect.shadowHorizontalOffset, 0)
        compare(effect.shadowScale, 0.98)
        verify(Qt.colorEqual(effect.shadowColor, Tema.shadow))
        compare(effect.source, findChild(card, "cardShape"))
        // Beneath the card's own fill.
        verify(shadow.z < 0)
    }

    function test_cardLoadsAShadowOnlyAboveTheGround() {
        const card = make(cardComponent, ground(), { elevation: 0 })
        const shadow = shadowOf(card)
        const shape = findChild(card, "cardShape")
        compare(shadow.item, null)
        verify(!shape.layer.enabled)

        card.elevation = 1
        tryCompare(shadow, "status", Loader.Ready)
        verify(shape.layer.enabled)
        compare(shadow.item.blurMax, 80)
        compare(shadow.item.shadowVerticalOffset, 7)

        card.elevation = 3
        compare(shadow.item.blurMax, 112)
        compare(shadow.item.shadowVerticalOffset, 15)

        card.elevation = 0
        compare(shadow.item, null)
        verify(!shape.layer.enabled)
    }

    function test_cardRebuildsItsShadowOnceItsSizeSettles() {
        const card = make(cardComponent, ground())
        const shadow = shadowOf(card)
        tryCompare(shadow, "status", Loader.Ready)
        const first = shadow.item
        const loads = createTemporaryObject(spyComponent, testCase, { target: shadow, signalName: "loaded" })

        // A wrapping text makes the card grow in steps, each well inside the timer's 80 ms.
        for (let height = 130; height <= 200; height += 10) {
            card.height = height
            wait(5)
        }
        const settled = Date.now()
        compare(loads.count, 0)
        loads.wait(2000)
        verify(Date.now() - settled >= 70, "rebuilt " + (Date.now() - settled) + " ms after the last change")
        verify(shadow.item !== first)
        compare(shadow.item.height, 200)
        compare(shadow.item.blurMax, 80)
        wait(200)
        compare(loads.count, 1)
    }

    function test_flatCardIgnoresResizes() {
        const card = make(cardComponent, ground(), { elevation: 0 })
        const shadow = shadowOf(card)
        card.height = 300
        wait(150)
        compare(shadow.item, null)
        verify(!shadow.active)
    }

    // RoundClip and the effect without shader effects

    function test_roundClipFallsBackToTheRectangle() {
        const window = ground()
        const clip = make(clipComponent, window)
        verify(clip.layer.enabled)
        waitForRendering(window.contentItem)
        const image = grabImage(window.contentItem)
        verify(Qt.colorEqual(image.pixel(75, 75), "red"), "centre " + image.pixel(75, 75))
        verify(Qt.colorEqual(image.pixel(50, 50), "red"), "corner " + image.pixel(50, 50))
        verify(Qt.colorEqual(image.pixel(145, 100), "blue"), "inside " + image.pixel(145, 100))
        // What reaches past the edge is cut.
        verify(Qt.colorEqual(image.pixel(160, 100), "white"), "outside " + image.pixel(160, 100))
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
