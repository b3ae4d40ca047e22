import QtQuick
import QtQuick.Controls
import QtTest
import ".."
import "settle.js" as Settle
import Quorvella

// Shadows, masks and the style's colours as OpenGL draws them. The grounds sit directly on the
// root, where grabImage finds them; a sheet of every part is saved for a person to look at.
Rectangle {
    id: root

    width: 980
    height: 560
    color: "#E6E7EA"

    Rectangle {
        id: clipGround
        width: 260
        height: 140
        color: "white"

        RoundClip {
            x: 20
            y: 20
            width: 100
            height: 100
            radius: 8

            Rectangle { width: 100; height: 100; color: "red" }
            // Reaches past the clip's right edge.
            Rectangle { x: 80; y: 40; width: 60; height: 20; color: "blue" }
        }

        RoundClip {
            x: 140
            y: 20
            width: 100
            height: 100
            radius: 0

            Rectangle { width: 100; height: 100; color: "red" }
        }
    }

    Rectangle {
        id: cardGround
        y: 160
        width: 460
        height: 400
        color: Tema.bg

        Card {
            id: card
            x: 130
            y: 110
            width: 200
            height: 140
            elevation: 3
        }

        Card { x: 20; y: 20; width: 90; height: 60; elevation: 1 }
        Card { x: 350; y: 20; width: 90; height: 60; elevation: 0 }
    }

    Rectangle {
        id: buttonGround
        x: 280
        width: 700
        height: 140
        color: Tema.bg

        Flow {
            x: 20
            y: 20
            width: 660
            spacing: 12

            Btn { id: plain; text: "Prepara"; tint: "#7C66DC" }
            Btn { id: disabled; text: "Prepara"; tint: "#7C66DC"; enabled: false }
            Btn { text: "Pubblico"; iconName: "pubblico"; on: true }
            Btn { text: "Annulla"; outline: true }
            Btn { text: "Annulla"; outline: true; on: true }
            Btn { iconName: "cerca" }
            Btn {}
            Btn { text: "Vai in onda"; iconName: "play"; tint: Tema.live; textColor: Tema.onColor }
            Btn { text: "Pausa"; iconName: "pausa" }
        }
    }

    Item {
        id: owner
        x: 600
        y: 420
        width: 100
        height: 30
    }

    ToolTip {
        id: tip
        parent: owner
        delay: 0
    }

    Component {
        id: controlComponent
        Control {
            property alias box: box

            width: 320
            height: 200

            CheckBox { id: box; x: 20; y: 20; text: "Anteprima"; checked: true }
        }
    }

    Rectangle {
        id: lateClipGround
        x: 500
        y: 200
        width: 140
        height: 140
        color: "white"
    }

    // Made away from the window, as a dialog's content is until it first opens.
    Component {
        id: lateClipComponent
        Item {
            property alias clip: lateClip

            width: 140
            height: 140

            RoundClip {
                id: lateClip
                x: 20
                y: 20
                width: 100
                height: 100
                radius: 8
                color: "red"
            }
        }
    }

    PatientTestCase {
        id: test
        name: "ComponentPixels"
        when: windowShown

        function init() {
            Settings.uiTheme = "scuro"
        }

        function cleanupTestCase() {
            init()
        }

        function brightness(px) {
            return px.r + px.g + px.b
        }

        function sameColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + ", expected " + expected)
        }

        function test_roundClipCutsItsCorners() {
            const image = Settle.rest(test, clipGround)
            sameColor(image.pixel(20, 20), "white", "corner of radius 8")
            sameColor(image.pixel(70, 70), "red", "centre")
            sameColor(image.pixel(20, 70), "red", "middle of the left edge")
            sameColor(image.pixel(110, 70), "blue", "child inside")
            sameColor(image.pixel(125, 70), "white", "child past the edge")
            sameColor(image.pixel(140, 20), "red", "corner of radius 0")
        }

        // A clip that only meets the window once it draws must still let go of it when it
        // leaves; a clip still tied to the window is reached by the window's teardown after the
        // window's own parts are gone, a crash when the program closes.
        function test_roundClipLetsGoOfTheWindow() {
            const content = lateClipComponent.createObject(null)
            content.parent = lateClipGround
            // Drawn with its rounded corners, the mask in place.
            tryVerify(() => Qt.colorEqual(grabImage(lateClipGround).pixel(70, 70), "red")
                      && Qt.colorEqual(grabImage(lateClipGround).pixel(20, 20), "white"))
            verify(content.clip.Window.window !== null)
            content.parent = null
            compare(content.clip.Window.window, null)
            content.destroy()
        }

        function test_cardShadowFallsBelow_data() {
            return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
        }

        function test_cardShadowFallsBelow(row) {
            Settings.uiTheme = row.theme
            const image = Settle.rest(test, cardGround)
            const middle = card.x + card.width / 2
            const above = image.pixel(middle, card.y - 3)
            const below = image.pixel(middle, card.y + card.height + 3)
            verify(brightness(below) < brightness(above), "below " + below + ", above " + above)
            // Far from the card the ground is untouched.
            sameColor(image.pixel(middle, cardGround.height - 2), Tema.bg, "far ground")
            grabImage(root).save(fixture.pngPath("components-" + row.theme))
        }

        // The shadow is stretched, not blurred again: it is under the new edge in the next frame.
        function test_cardShadowFollowsAResize() {
            const middle = card.x + card.width / 2
            Settle.rest(test, cardGround)
            card.height = 190
            Settle.frames(test, cardGround.Window.window, 1)
            const image = grabImage(cardGround)
            const above = image.pixel(middle, card.y - 3)
            const below = image.pixel(middle, card.y + card.height + 3)
            card.height = 140
            verify(brightness(below) < brightness(above), "below " + below + ", above " + above)
        }

        function test_disabledButtonBackgroundIsFaint() {
            const image = Settle.rest(test, buttonGround)
            const ground = image.pixel(2, 2)
            function strength(btn) {
                const px = image.pixel(btn.x + 20 + 6, btn.y + 20 + btn.height / 2)
                return Math.abs(brightness(px) - brightness(ground))
            }
            const ratio = strength(disabled) / strength(plain)
            verify(ratio > 0.3 && ratio < 0.5, "disabled at " + ratio + " of the enabled one")
        }

        // One tooltip moves from a short text to a long one: its shadow follows the new box.
        function test_toolTipShadowFollowsTheBox() {
            const shadow = findChild(tip.background, "tipShadow")
            tip.text = "OK"
            tip.open()
            tryCompare(tip, "opened", true)
            tryCompare(shadow, "status", Loader.Ready)
            const first = shadow.item
            verify(first)

            tip.text = "Manda in onda la diapositiva scelta e tieni la precedente pronta per tornare indietro"
            tryVerify(() => shadow.item && shadow.item !== first && shadow.status === Loader.Ready)
            compare(tip.width, 360)
            const image = Settle.rest(test, root)
            image.save(fixture.pngPath("components-tooltip"))
            const corner = tip.background.mapToItem(root, tip.background.width, tip.background.height)
            const x = Math.round(corner.x) - 24
            const y = Math.round(corner.y)
            verify(brightness(image.pixel(x, y + 3)) < brightness(image.pixel(x, y + 60)) - 0.05,
                   "shadow under the new box's right end: " + image.pixel(x, y + 3))
            tip.close()
        }

        function test_themeSwitchRecoloursACheckBoxInTheWindow() {
            const window = createTemporaryObject(controlComponent, test)
            verify(window)
            const box = window.box
            const x = box.x + box.indicator.x + 3
            const y = box.y + box.indicator.y + 9
            sameColor(Settle.rest(test, window.contentItem).pixel(x, y), "#4EA1FF", "dark highlight")
            Settings.uiTheme = "chiaro"
            sameColor(Settle.rest(test, window.contentItem).pixel(x, y), "#2F7BEA", "light highlight")
        }
    }
}
