import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Quorvella
import "fades.js" as Fades

// The side panel in a host shaped like the director window: a red work area right of a 68 px
// rail, holding a flickable list that the glass must keep still, and the panel beside the rail.
PatientTestCase {
    id: testCase
    name: "SidePanel"
    when: windowShown

    Component {
        id: hostComponent
        Window {
            width: 1000
            height: 700
            visible: true
            color: Tema.bg

            property alias work: work
            property alias panel: panel
            property alias list: list

            Rectangle {
                id: work
                x: 68
                width: parent.width - 68
                height: parent.height
                color: "red"

                property int rightPresses: 0

                Flickable {
                    id: list
                    anchors.fill: parent
                    contentHeight: 4000

                    MouseArea {
                        width: list.width
                        height: list.contentHeight
                        acceptedButtons: Qt.RightButton
                        onPressed: ++work.rightPresses
                    }
                }
            }

            SidePanel {
                id: panel
                objectName: "sidePanel"
                x: 76
                y: 64
                z: 60
                height: parent.height - 64 - 10
                blurSource: work
            }
        }
    }

    Component {
        id: menuComponent
        Menu {
            MenuItem { text: "Rinomina…" }
            MenuItem { text: "Elimina" }
        }
    }

    Component {
        id: comboComponent
        ComboBox { model: ["Uno", "Due", "Tre"] }
    }

    // The Bible panel lists the current translation's books: its first parse is the core's work,
    // done here once so that the motions are timed without it. The motions step on the animation
    // clock: a busy machine shows each more slowly, never fewer of its steps.
    function initTestCase() {
        verify(Show.bibleBooks().length > 0)
        fixture.stepAnimations()
    }

    function init() {
        UiState.panel = ""
        UiState.dragPayload = null
        Settings.panelPinned = false
        Settings.uiTheme = "scuro"
    }

    function cleanupTestCase() {
        init()
    }

    function host() {
        const window = createTemporaryObject(hostComponent, testCase)
        verify(window)
        waitForRendering(window.contentItem)
        compare(window.panel.visible, false)
        compare(window.panel.width, 340)
        return window
    }

    function part(window, name) {
        const found = findChild(window.panel, name)
        verify(found, name)
        return found
    }

    function near(actual, expected, what, delta) {
        verify(Math.abs(actual - expected) <= (delta === undefined ? 0.001 : delta),
               what + ": " + actual + ", expected " + expected)
    }

    // Every value item[name] takes from now on, as it changes: a busy machine draws few frames,
    // and polling can miss all of a short motion.
    function record(item, name) {
        const values = [item[name]]
        item[name + "Changed"].connect(() => values.push(item[name]))
        return values
    }

    // Whether the panel's width goes through its motion from now on. Frames, not the motion, are
    // what a busy machine loses: a motion between two frames far apart shows no value between.
    function recordWidthMotion(panel) {
        return record(panel.widthMotion, "running")
    }

    // The frames the window showed with the panel still hidden, from asking for panel id (then
    // atOnce, before anything is drawn) until it shows. Frames, not milliseconds: a busy machine
    // makes each frame slower, not more of them. The Bible panel shows on the third, an empty one
    // on the first; one that waited for its content, or paused first, would take many more.
    function framesUntilShown(window, id, atOnce) {
        let frames = 0
        const count = () => { if (!window.panel.visible) ++frames }
        window.frameSwapped.connect(count)
        UiState.panel = id
        if (atOnce)
            atOnce()
        tryVerify(() => window.panel.visible)
        window.frameSwapped.disconnect(count)
        return frames
    }

    // Nothing moves in the window and nothing waits to be drawn.
    function settle(window) {
        verify(fixture.waitForRest(window), "the window comes to rest")
    }

    function openSettled(window, id) {
        UiState.panel = id
        tryVerify(() => window.panel.reveal === 1 && window.panel.width === window.panel.cur.w
                  && part(window, "panelBody").opacity === 1 && window.panel.bodyShift === 0)
    }

    function test_opensFromClosed() {
        const window = host()
        const panel = window.panel
        const body = part(window, "panelBody")
        const fades = record(body, "opacity")
        const shifts = record(panel, "bodyShift")
        const widths = record(panel, "width")
        const motion = recordWidthMotion(panel)
        const frames = framesUntilShown(window, "bibbia",
                                        () => compare(panel.width, 340, "the width does not jump"))
        verify(frames <= 4, "visible within the first frames, not after " + frames)
        compare(panel.shown, "bibbia")
        compare(part(window, "panelTitle").text, "Bibbia")
        verify(body.item, "the document is loaded")
        settle(window)
        verify(fades.some(o => o < 1), "content fades in")
        verify(shifts.some(y => y > 0), "content rises")
        verify(motion.includes(true), "the width moves")
        verify(widths.every(w => w >= 340), "from the closed width on " + widths)
        compare(panel.width, 440)
        compare(panel.opacity, 1)
        compare(body.opacity, 1)
        compare(panel.bodyShift, 0)
        compare(body.item.width, body.width)
        compare(body.item.height, body.height)
        compare(body.width, 440 - 40)
    }

    function test_sameWidthOpensWithoutMotion_data() {
        return [ { tag: "evento", id: "evento" }, { tag: "scaletta", id: "scaletta" } ]
    }

    function test_sameWidthOpensWithoutMotion(data) {
        const window = host()
        const widths = record(window.panel, "width")
        UiState.panel = data.id
        tryCompare(window.panel, "reveal", 1)
        settle(window)
        compare(widths, [340])
    }

    // The glass stays whole through the first half of its 210 ms fade, then fades out and goes;
    // title, width and content stay until it has gone. Timed on the animation clock.
    function test_closes() {
        const window = host()
        const panel = window.panel
        const body = part(window, "panelBody")
        openSettled(window, "bibbia")
        const steps = []
        const start = fixture.animationMs()
        const note = () => steps.push({ t: fixture.animationMs() - start, opacity: panel.opacity,
                                        visible: panel.visible, shown: panel.shown,
                                        width: panel.width })
        panel.opacityChanged.connect(note)
        panel.visibleChanged.connect(note)
        UiState.panel = ""
        tryVerify(() => !panel.visible)
        panel.opacityChanged.disconnect(note)
        panel.visibleChanged.disconnect(note)
        const seen = JSON.stringify(steps)
        const fading = steps.filter(s => s.visible && s.opacity < 1)
        verify(fading.length > 0, "it fades: " + seen)
        verify(fading[0].t >= 90, "whole for the first half of the fade: " + seen)
        const end = steps[steps.length - 1]
        verify(!end.visible, "invisible at last")
        verify(end.t >= 150 && end.t <= 260, "gone at the end of the fade: " + seen)
        // Until then title, width and content stayed.
        verify(steps.filter(s => s.visible).every(s => s.shown === "bibbia" && s.width === 440), seen)
        compare(panel.shown, "")
        compare(part(window, "panelTitle").text, "")
        compare(panel.width, 340)
        compare(body.item, null)
        compare(body.active, false)
    }

    function test_reopenKeepsOrRenewsTheDocument_data() {
        return [ { tag: "within the fade", same: true }, { tag: "after the fade", same: false } ]
    }

    function test_reopenKeepsOrRenewsTheDocument(data) {
        const window = host()
        const panel = window.panel
        const body = part(window, "panelBody")
        openSettled(window, "bibbia")
        const first = body.item
        first.objectName = "firstDocument"
        // Reopened as soon as the glass has begun to fade, from the fade's own step, or once it
        // has gone.
        if (data.same) {
            let reopened = false
            let hidden = false
            const reopen = () => {
                if (!reopened && !hidden && panel.visible && panel.reveal < 0.95) {
                    reopened = true
                    UiState.panel = "bibbia"
                }
            }
            const noteHidden = () => hidden = hidden || !panel.visible
            panel.revealChanged.connect(reopen)
            panel.visibleChanged.connect(noteHidden)
            UiState.panel = ""
            tryVerify(() => reopened || hidden)
            panel.revealChanged.disconnect(reopen)
            panel.visibleChanged.disconnect(noteHidden)
            verify(reopened, "reopened while the glass was fading")
            compare(body.item, first)
            compare(body.item.objectName, "firstDocument")
            compare(body.opacity, 1)
            compare(panel.bodyShift, 0)
        } else {
            UiState.panel = ""
            tryCompare(panel, "visible", false)
            UiState.panel = "bibbia"
            verify(body.item.objectName !== "firstDocument", "a fresh document")
            verify(body.opacity < 1, "content fades in again")
        }
        tryCompare(panel, "reveal", 1)
        compare(panel.opacity, 1)
    }

    function test_switchKeepsTheGlass() {
        const window = host()
        const panel = window.panel
        const body = part(window, "panelBody")
        openSettled(window, "media")
        compare(panel.width, 420)
        const media = body.item
        media.objectName = "mediaDocument"
        const fades = record(body, "opacity")
        const glass = record(panel, "opacity")
        const shown = record(panel, "visible")
        const motion = recordWidthMotion(panel)
        UiState.panel = "impostazioni"
        compare(panel.width, 420, "the width does not jump")
        compare(part(window, "panelTitle").text, "Impostazioni")
        verify(body.item.objectName !== "mediaDocument", "the settings document took its place")
        tryCompare(panel, "width", 380)
        settle(window)
        verify(fades.some(o => o < 1), "content fades in")
        compare(glass, [1], "the glass never fades")
        compare(shown, [true], "nor goes")
        verify(motion.includes(true), "the width slides")
        compare(panel.reveal, 1)
    }

    function test_unknownIdOpensEmpty() {
        const window = host()
        const body = part(window, "panelBody")
        const widths = record(window.panel, "width")
        const frames = framesUntilShown(window, "nessuno")
        verify(frames <= 4, "visible within the first frames, not after " + frames)
        compare(part(window, "panelTitle").text, "")
        compare(window.panel.width, 340)
        compare(body.active, true)
        compare(body.item, null)
        settle(window)
        compare(widths, [340])
    }

    function test_everyIdLoadsItsDocument_data() {
        return [
            { tag: "evento", title: "Evento", width: 340 },
            { tag: "scaletta", title: "Scaletta", width: 340 },
            { tag: "libreria", title: "Libreria", width: 360 },
            { tag: "template", title: "Template", width: 380 },
            { tag: "media", title: "Media", width: 420 },
            { tag: "bibbia", title: "Bibbia", width: 440 },
            { tag: "audio", title: "Audio", width: 440 },
            { tag: "pubblico", title: "Pubblico", width: 440 },
            { tag: "palco", title: "Palco", width: 440 },
            { tag: "regia", title: "Regia", width: 440 },
            { tag: "scorciatoie", title: "Scorciatoie", width: 400 },
            { tag: "impostazioni", title: "Impostazioni", width: 380 }
        ]
    }

    function test_everyIdLoadsItsDocument(data) {
        const window = host()
        const body = part(window, "panelBody")
        UiState.panel = data.tag
        compare(part(window, "panelTitle").text, data.title)
        compare(window.panel.cur.w, data.width)
        verify(body.item, "a document for " + data.tag)
        tryCompare(window.panel, "width", data.width)
        tryCompare(body.item, "width", data.width - 40)
        compare(body.item.height, body.height)
        verify(body.height > 400)
    }

    function test_dragFade_data() {
        return [
            { tag: "song", payload: { tipo: "canzone", id: "inno" }, pinned: false, fade: 0.18 },
            { tag: "media file", payload: { tipo: "media", id: "a.png" }, pinned: false, fade: 0.18 },
            { tag: "song, pinned", payload: { tipo: "canzone", id: "inno" }, pinned: true, fade: 1 },
            { tag: "slide", payload: { tipo: "slide", id: "s1" }, pinned: false, fade: 1 },
            { tag: "block", payload: { tipo: "elemento", id: "u1" }, pinned: false, fade: 1 },
            { tag: "background", payload: { tipo: "sfondo", id: "__logo__" }, pinned: false, fade: 1 },
            { tag: "track", payload: { tipo: "brano", id: "t1" }, pinned: false, fade: 1 }
        ]
    }

    function test_dragFade(data) {
        const window = host()
        const panel = window.panel
        Settings.panelPinned = data.pinned
        openSettled(window, "libreria")
        // Every value the fade takes, told by its steps, not by the time it took.
        const fade = Fades.record(fixture, panel, "opacity")
        UiState.dragPayload = data.payload
        if (data.fade === 1) {
            settle(window)
            fade.stop()
            compare(fade.values, [1], "the panel stays as it is")
            return
        }
        verify(panel.opacity > 0.5, "fades, not at once")
        tryVerify(() => panel.opacity === 0.18)
        fade.stop()
        verify(fade.values.some(v => v > 0.2 && v < 0.95),
               "faded through values between: " + Fades.describe(fade))
        const took = fade.at[fade.at.length - 1] - fade.start
        verify(took >= 170 - 66 && took <= 170 + 32, "over its 170 ms: " + Fades.describe(fade))
        verify(panel.visible)
        UiState.dragPayload = null
        tryCompare(panel, "opacity", 1)
    }

    function test_shieldKeepsTheWorkAreaStill() {
        const window = host()
        const panel = window.panel
        openSettled(window, "bibbia")
        // The bottom margin of the panel: glass with nothing on it.
        const x = 10
        const y = panel.height - 8
        const spot = panel.mapToItem(window.list, x, y)
        UiState.panel = ""
        tryVerify(() => !panel.visible)
        // Without the panel the place reaches the list.
        mouseWheel(window.list, spot.x, spot.y, 0, -240)
        tryVerify(() => window.list.contentY > 0)
        mouseClick(window.list, spot.x, spot.y, Qt.RightButton)
        compare(window.work.rightPresses, 1)
        window.list.cancelFlick()
        window.list.contentY = 0
        openSettled(window, "bibbia")
        mouseWheel(panel, x, y, 0, -240)
        mouseClick(panel, x, y, Qt.RightButton)
        mouseClick(panel, x, y, Qt.MiddleButton)
        // A wheel that reached the list would have set it flicking.
        settle(window)
        compare(window.list.contentY, 0)
        compare(window.work.rightPresses, 1)
        compare(UiState.panel, "bibbia")
    }

    function test_pinButton() {
        const window = host()
        const pin = part(window, "panelPin")
        openSettled(window, "media")
        compare([pin.width, pin.height], [34, 34])
        compare(pin.iconName, "puntina")
        compare(pin.flat, true)
        compare(pin.on, false)
        verify(pin.ToolTip.text.startsWith("Fissa accanto alla regia"), pin.ToolTip.text)
        compare(pin.ToolTip.delay, 600)
        mouseClick(pin)
        compare(Settings.panelPinned, true)
        compare(pin.on, true)
        compare(pin.filled, true)
        compare(pin.ToolTip.text,
                "Sgancia: il pannello torna sopra la regia e si chiude con un clic fuori")
        compare(UiState.panel, "media")
        settle(window)
        verify(window.panel.visible, "pinning keeps it open")
        mouseClick(pin)
        compare(Settings.panelPinned, false)
        compare(pin.flat, true)
        compare(UiState.panel, "media")
    }

    function test_closeButton() {
        const window = host()
        const close = part(window, "panelClose")
        openSettled(window, "audio")
        compare([close.width, close.height], [34, 34])
        compare(close.flat, true)
        compare(close.ToolTip.text, "Chiudi (Esc)")
        mouseClick(close)
        compare(UiState.panel, "")
        tryVerify(() => !window.panel.visible)
    }

    function test_popupsTakeTheGlassPalette_data() {
        return [
            { tag: "scuro", theme: "scuro", window: "#141418", base: "#18181D" },
            { tag: "chiaro", theme: "chiaro", window: "#F6F7F9", base: "#FFFFFF" }
        ]
    }

    function test_popupsTakeTheGlassPalette(data) {
        Settings.uiTheme = data.theme
        const window = host()
        openSettled(window, "impostazioni")
        const document = part(window, "panelBody").item
        const menu = createTemporaryObject(menuComponent, document)
        menu.open()
        tryVerify(() => menu.opened)
        verify(Qt.colorEqual(menu.background.color, data.window), "menu " + menu.background.color)
        verify(Qt.colorEqual(menu.palette.text, Tema.gInk), "menu text")
        menu.close()
        const combo = createTemporaryObject(comboComponent, document)
        combo.popup.open()
        tryVerify(() => combo.popup.opened)
        verify(Qt.colorEqual(combo.popup.palette.window, data.window), "list " + combo.popup.palette.window)
        verify(Qt.colorEqual(combo.palette.base, data.base), "field " + combo.palette.base)
        combo.popup.close()
    }

    function test_glassWithoutShaderEffectsShowsTheGround_data() {
        return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
    }

    function test_glassWithoutShaderEffectsShowsTheGround(data) {
        Settings.uiTheme = data.theme
        const window = host()
        const panel = window.panel
        openSettled(window, "bibbia")
        const under = part(window, "under")
        compare(under.sourceItem, window.work)
        compare(under.sourceRect, Qt.rect(76 - 68, 64, 440, panel.height))
        compare(under.live, true)
        waitForRendering(window.contentItem)
        const image = grabImage(window.contentItem)
        const px = image.pixel(76 + 220, 64 + panel.height / 2)
        const g = Tema.glass
        const expected = Qt.rgba(g.r * g.a + Tema.bg.r * (1 - g.a), g.g * g.a + Tema.bg.g * (1 - g.a),
                                 g.b * g.a + Tema.bg.b * (1 - g.a), 1)
        near(px.r, expected.r, "red", 0.02)
        near(px.g, expected.g, "green", 0.02)
        near(px.b, expected.b, "blue", 0.02)
        // Closed, the copy stops following the work area.
        UiState.panel = ""
        tryVerify(() => !panel.visible)
        compare(under.live, false)
    }

    function test_noBlurSource() {
        const window = host()
        window.panel.blurSource = null
        openSettled(window, "evento")
        compare(part(window, "blur").visible, false)
        compare(part(window, "under").sourceRect, Qt.rect(0, 0, 0, 0))
    }
}
