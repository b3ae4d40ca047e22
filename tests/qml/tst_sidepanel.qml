import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Quorvella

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
    // done here once so that the motions are timed without it.
    function initTestCase() {
        verify(Show.bibleBooks().length > 0)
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
        tryVerify(() => window.panel.visible, 10000)
        window.frameSwapped.disconnect(count)
        return frames
    }

    // Samples of the panel every few ms from now until done() holds or limit ms have passed.
    function follow(panel, done, limit) {
        const start = Date.now()
        const samples = []
        for (;;) {
            const t = Date.now() - start
            samples.push({ t: t, opacity: panel.opacity, visible: panel.visible, width: panel.width,
                           shown: panel.shown })
            if (done() || t > limit)
                return samples
            wait(4)
        }
    }

    function openSettled(window, id) {
        UiState.panel = id
        tryVerify(() => window.panel.reveal === 1 && window.panel.width === window.panel.cur.w
                  && part(window, "panelBody").opacity === 1 && window.panel.bodyShift === 0, 10000)
    }

    function test_opensFromClosed() {
        const window = host()
        const panel = window.panel
        const body = part(window, "panelBody")
        const fades = record(body, "opacity")
        const shifts = record(panel, "bodyShift")
        const widths = record(panel, "width")
        const motion = recordWidthMotion(panel)
        const start = Date.now()
        const frames = framesUntilShown(window, "bibbia",
                                        () => compare(panel.width, 340, "the width does not jump"))
        verify(frames <= 4, "visible within the first frames, not after " + frames)
        compare(panel.shown, "bibbia")
        compare(part(window, "panelTitle").text, "Bibbia")
        verify(body.item, "the document is loaded")
        follow(panel, () => Date.now() - start > 700, 700)
        // Settled: on a busy machine the last step of a motion may come a frame later.
        tryVerify(() => panel.width === 440 && panel.opacity === 1 && body.opacity === 1
                  && panel.bodyShift === 0, 10000)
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
        UiState.panel = data.id
        const samples = follow(window.panel, () => window.panel.reveal === 1, 1000)
        verify(samples.every(s => s.width === 340))
    }

    function test_closes() {
        const window = host()
        const panel = window.panel
        const body = part(window, "panelBody")
        openSettled(window, "bibbia")
        // The fade's last 60 ms can fall between two samples.
        const fading = []
        panel.opacityChanged.connect(() => {
            if (panel.visible && panel.opacity < 1)
                fading.push(panel.opacity)
        })
        // The fade shows only in its last 58 ms: a busy machine's frames can step over them.
        const steps = []
        panel.revealChanged.connect(() => steps.push(Date.now()))
        fixture.watchMachine()
        UiState.panel = ""
        const samples = follow(panel, () => !panel.visible, 20000)
        const early = samples.filter(s => s.t < 130)
        verify(early.length > 0)
        verify(early.every(s => s.opacity === 1), "opacity still 1 early in the fade")
        let widest = 0
        for (let i = 1; i < steps.length; ++i)
            widest = Math.max(widest, steps[i] - steps[i - 1])
        verify(fading.length > 0 || widest >= 58,
               "then it fades (its steps at most " + widest + " ms apart)")
        const end = samples[samples.length - 1]
        verify(!end.visible, "invisible at last")
        const late = fixture.machineLateMs()
        verify(end.t >= 195 && end.t - late < 1500,
               "invisible after " + end.t + " ms, the machine " + late + " ms late")
        // Until then title, width and content stayed.
        verify(samples.slice(0, -1).every(s => s.shown === "bibbia" && s.width === 440))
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
        // Reopened as soon as the glass has begun to fade, or once it has gone. The first case
        // reopens from the frame itself: a poll can come too late on a busy machine.
        if (data.same) {
            let reopened = false
            let hiddenAfter = -1
            const closed = Date.now()
            panel.revealChanged.connect(() => {
                if (!reopened && hiddenAfter < 0 && panel.visible && panel.reveal < 0.95) {
                    reopened = true
                    UiState.panel = "bibbia"
                }
            })
            panel.visibleChanged.connect(() => {
                if (!reopened && hiddenAfter < 0 && !panel.visible)
                    hiddenAfter = Date.now() - closed
            })
            UiState.panel = ""
            tryVerify(() => reopened || hiddenAfter >= 0, 60000)
            if (!reopened) {
                // The fade's middle (from 0.95 down to hidden) lasts about 130 of its 210 ms: a
                // frame can step over it only when the machine drew none for that long.
                verify(hiddenAfter >= 130, "hidden " + hiddenAfter + " ms after closing")
                skip("no frame came within the fade on this busy machine")
            }
            compare(body.item, first)
            compare(body.item.objectName, "firstDocument")
            compare(body.opacity, 1)
            compare(panel.bodyShift, 0)
        } else {
            UiState.panel = ""
            follow(panel, () => !panel.visible, 2000)
            compare(panel.visible, false)
            UiState.panel = "bibbia"
            verify(body.item.objectName !== "firstDocument", "a fresh document")
            verify(body.opacity < 1, "content fades in again")
        }
        tryCompare(panel, "reveal", 1, 10000)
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
        const widths = record(panel, "width")
        const motion = recordWidthMotion(panel)
        const start = Date.now()
        UiState.panel = "impostazioni"
        compare(panel.width, 420, "the width does not jump")
        compare(part(window, "panelTitle").text, "Impostazioni")
        verify(body.item.objectName !== "mediaDocument", "the settings document took its place")
        const samples = follow(panel, () => Date.now() - start > 600, 1000)
        verify(fades.some(o => o < 1), "content fades in")
        verify(samples.every(s => s.opacity === 1 && s.visible), "the glass never fades")
        verify(motion.includes(true), "the width slides")
        tryCompare(panel, "width", 380, 10000)
        compare(panel.reveal, 1)
    }

    function test_unknownIdOpensEmpty() {
        const window = host()
        const body = part(window, "panelBody")
        const frames = framesUntilShown(window, "nessuno")
        verify(frames <= 4, "visible within the first frames, not after " + frames)
        compare(part(window, "panelTitle").text, "")
        compare(window.panel.width, 340)
        compare(body.active, true)
        compare(body.item, null)
        wait(500)
        compare(window.panel.width, 340)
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
        tryCompare(window.panel, "width", data.width, 10000)
        tryCompare(body.item, "width", data.width - 40, 10000)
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
        // Every value the fade takes: the animation clock can run ahead of the wall clock when
        // frames come fast, so the fade is told by its steps, not by the time it took.
        const seen = []
        const record = () => seen.push(panel.opacity)
        panel.opacityChanged.connect(record)
        UiState.dragPayload = data.payload
        if (data.fade === 1) {
            panel.opacityChanged.disconnect(record)
            wait(250)
            compare(panel.opacity, 1)
            return
        }
        verify(panel.opacity > 0.5, "fades, not at once")
        tryVerify(() => Math.abs(panel.opacity - 0.18) < 0.001, 10000)
        panel.opacityChanged.disconnect(record)
        verify(seen.some(v => v > 0.2 && v < 0.95), "faded through values between " + seen)
        verify(panel.visible)
        UiState.dragPayload = null
        tryCompare(panel, "opacity", 1, 10000)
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
        tryVerify(() => !panel.visible, 10000)
        // Without the panel the place reaches the list.
        mouseWheel(window.list, spot.x, spot.y, 0, -240)
        tryVerify(() => window.list.contentY > 0, 10000)
        mouseClick(window.list, spot.x, spot.y, Qt.RightButton)
        compare(window.work.rightPresses, 1)
        window.list.cancelFlick()
        window.list.contentY = 0
        openSettled(window, "bibbia")
        mouseWheel(panel, x, y, 0, -240)
        mouseClick(panel, x, y, Qt.RightButton)
        mouseClick(panel, x, y, Qt.MiddleButton)
        wait(300)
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
        wait(300)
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
        tryVerify(() => !window.panel.visible, 10000)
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
        tryVerify(() => !panel.visible, 10000)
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
