import QtQuick
import QtQuick.Window
import QtTest
import Quorvella
import "fades.js" as Fades

// The on-air text between two slide views, driven through the real on-air state: takes, blanks,
// the logo, an imposed template, media slides and the wait for a picture.
PatientTestCase {
    id: testCase
    name: "TextLayer"
    when: windowShown

    Window {
        id: ground
        width: 480
        height: 270
        visible: true
    }

    Component {
        id: layerComponent
        TextLayer {}
    }

    function own(colour) {
        return { canvas: [1920, 1080],
                 elementi: [{ tipo: "rettangolo", x: 0, y: 0, w: 100, h: 100, colore: colour }] }
    }

    function slide(key, more) {
        return Object.assign({ key: key, testo: "Testo " + key, template: own("#112233"),
                               tipoMedia: "", media: "" }, more || {})
    }

    function make(props) {
        const layer = createTemporaryObject(layerComponent, ground.contentItem, props || {})
        verify(layer)
        return layer
    }

    function views(layer) {
        return [findChild(layer, "sa"), findChild(layer, "sb")]
    }

    function init() {
        Live.textFadeMs = 200
        if (Live.logoOn)
            fixture.toggleLogo()
        fixture.clearText()
    }

    function test_takesCrossFade() {
        const layer = make()
        const [sa, sb] = views(layer)
        // The fade's first step is taken with the take, so a value between is always seen.
        const fade = Fades.record(fixture, sb, "opacity")
        fixture.showText(slide("a"))
        compare(layer.active, 1)
        compare(sb.content.key, "a")
        verify(sb.mediaActive)
        tryVerify(() => sb.opacity === 1)
        fade.stop()
        verify(Fades.faded(fade, 0, 1), "fading in: " + Fades.describe(fade))

        fixture.showText(slide("b"))
        compare(layer.active, 0)
        compare(sa.content.key, "b")
        verify(!sb.mediaActive, "the view going out is paused")
        tryCompare(sa, "opacity", 1)
        compare(sb.opacity, 0)
        compare(sb.content.key, "a", "the view that went out keeps its slide")
    }

    // The frame drawn right after a take already shows the fade begun, however late it comes:
    // the fade's clock starts with that frame, not with the take. The last step is exactly the
    // final picture.
    function test_fadeStartsWithItsFirstFrame() {
        const layer = make()
        const [sa, sb] = views(layer)
        fixture.showText(slide("a"))
        tryCompare(sb, "opacity", 1)

        const steps = []
        const note = () => steps.push(sa.opacity)
        sa.opacityChanged.connect(note)
        fixture.showText(slide("b"))
        compare(steps.length, 1, "the first step is taken with the take")
        verify(steps[0] > 0 && steps[0] < 1, "first step " + steps[0])
        verify(sb.opacity < 1)
        // The first frame comes later than the whole fade lasts, as it may after start.
        const blocked = Date.now()
        while (Date.now() - blocked < 2 * Live.textFadeMs) {}
        tryVerify(() => steps.length > 1, 0, "a frame moves the fade on")
        verify(steps[1] < 1, "the fade is seen after a late first frame: " + steps)
        tryCompare(sa, "opacity", 1)
        sa.opacityChanged.disconnect(note)
        compare(sb.opacity, 0)
        for (let i = 1; i < steps.length; ++i)
            verify(steps[i] > steps[i - 1], "each frame moves the fade on: " + steps)
    }

    function test_fadeOutKeepsActive_data() {
        return [
            { tag: "blank", off: () => fixture.clearText() },
            { tag: "logo", off: () => fixture.toggleLogo() }
        ]
    }

    function test_fadeOutKeepsActive(data) {
        const layer = make()
        const [sa, sb] = views(layer)
        fixture.showText(slide("a"))
        tryCompare(sb, "opacity", 1)
        data.off()
        compare(layer.active, 1)
        tryCompare(sb, "opacity", 0)
        compare(sb.content.key, "a")
        if (Live.logoOn)
            fixture.toggleLogo()
        fixture.showText(slide("b"))
        compare(layer.active, 0, "the next slide comes in on the other view")
        tryCompare(sa, "opacity", 1)
    }

    function test_blankInMidFadeLeavesNothing_data() {
        return [
            { tag: "blank", off: () => fixture.clearText() },
            { tag: "logo", off: () => fixture.toggleLogo() }
        ]
    }

    function test_blankInMidFadeLeavesNothing(data) {
        const layer = make()
        const [sa, sb] = views(layer)
        fixture.showText(slide("a"))
        tryCompare(sb, "opacity", 1)
        fixture.showText(slide("b"))
        // The first step is taken with the take: the fade is under way.
        verify(sb.opacity > 0 && sb.opacity < 1 && sa.opacity > 0 && sa.opacity < 1,
               "both views show during the fade")
        data.off()
        compare(layer.active, 0)
        tryCompare(sa, "opacity", 0)
        tryCompare(sb, "opacity", 0)
    }

    function test_textOnlyLeavesOutMedia() {
        const layer = make({ textOnly: true })
        const [sa, sb] = views(layer)
        fixture.showText(slide("a"))
        tryCompare(sb, "opacity", 1)
        fixture.showText(slide("v", { tipoMedia: "video", media: "file:///video/clip.mp4" }))
        verify(layer.hasMedia)
        compare(layer.active, 1)
        tryCompare(sb, "opacity", 0)
        compare(sa.opacity, 0)
        fixture.showText(slide("c"))
        compare(layer.active, 0)
        tryCompare(sa, "opacity", 1)
    }

    function test_templateChoice_data() {
        const imposed = own("#00FF00")
        return [
            { tag: "slide's own", layer: null, slide: {}, expected: own("#112233") },
            { tag: "imposed", layer: imposed, slide: {}, expected: imposed },
            { tag: "composition keeps its own", layer: imposed, slide: { composizione: true },
              expected: own("#112233") },
            { tag: "empty map still imposed", layer: ({}), slide: {}, expected: ({}) }
        ]
    }

    function test_templateChoice(data) {
        const layer = make({ template: data.layer })
        fixture.showText(slide("a", data.slide))
        const incoming = views(layer)[layer.active]
        compare(incoming.template, data.expected)
    }

    function test_templateChangeRefadesOnlyWhileOn() {
        const layer = make()
        const [sa, sb] = views(layer)
        fixture.showText(slide("a"))
        tryCompare(sb, "opacity", 1)
        layer.template = own("#ABCDEF")
        compare(layer.active, 0)
        compare(sa.template.elementi[0].colore, "#ABCDEF")
        compare(sa.content.key, "a")
        tryCompare(sa, "opacity", 1)

        fixture.clearText()
        tryCompare(sa, "opacity", 0)
        layer.template = own("#000000")
        compare(layer.active, 0, "nothing happens while the text is off")
    }

    function test_completedWhileOnShowsTheSlide() {
        fixture.showText(slide("a"))
        const layer = make()
        compare(layer.active, 1)
        tryCompare(views(layer)[1], "opacity", 1)
    }

    function test_zeroFadeIsACut() {
        Live.textFadeMs = 0
        const layer = make()
        const cut = Fades.record(fixture, views(layer)[1], "opacity")
        fixture.showText(slide("a"))
        cut.stop()
        compare(cut.values, [0, 1], "whole with the take, nothing between")
    }

    // The warm-up of the audience window beside takes, blanks and the logo, in several orders: a
    // frame never draws it while text is on or a fade runs, nor draws outside it a slide never
    // taken; one held back or cut short is done once the layer is quiet.
    function test_warmUpOnlyWhenQuiet_data() {
        const take = () => fixture.showText(slide("a"))
        const blank = () => fixture.clearText()
        const logo = () => fixture.toggleLogo()
        const choose = layer => { layer.warmTemplate = own("#556677") }
        const letGo = layer => { layer.warmUp = true }
        const warmed = layer => tryVerify(() => layer.warmedUp && !layer.warming)
        return [
            { tag: "take, blank, block chosen in its fade, let go",
              steps: [take, blank, choose, letGo], taken: true },
            { tag: "take, logo, let go, block chosen in its fade",
              steps: [take, logo, letGo, choose], taken: true },
            { tag: "made on air, blank, let go", onAir: true, steps: [blank, letGo], taken: true },
            { tag: "warmed, logo, block chosen in its fade",
              steps: [letGo, warmed, logo, choose], taken: false },
            { tag: "logo during the warm-up", steps: [letGo], cut: logo, taken: false },
            { tag: "take under the logo during the warm-up", steps: [logo, letGo], cut: take,
              taken: false }
        ]
    }

    function test_warmUpOnlyWhenQuiet(data) {
        if (data.onAir)
            fixture.showText(slide("a"))
        // Held back, as the audience window's is at start.
        const layer = make({ warmUp: false, warmTemplate: own("#445566"),
                             warmContent: { testo: "Mai presa" } })
        const [sa, sb] = views(layer)
        const xfade = findChild(layer, "xfade")
        // What each frame takes of the scene.
        const faults = []
        const onFrame = () => {
            if (layer.warming) {
                if (Live.textOn || xfade.running)
                    faults.push("warming with the text on or a fade running")
                return
            }
            for (const view of [sa, sb]) {
                if (view.opacity > 0 && view.content.key !== "a")
                    faults.push(view.objectName + " shows " + JSON.stringify(view.content.testo))
            }
        }
        // Cut from the event loop, as a key or the remote would, while the warm-up is under way.
        let cutWhileWarming = null
        const onWarming = () => {
            if (data.cut && layer.warming && cutWhileWarming === null) {
                Qt.callLater(() => {
                    cutWhileWarming = layer.warming
                    data.cut()
                })
            }
        }
        ground.afterAnimating.connect(onFrame)
        layer.warmingChanged.connect(onWarming)
        try {
            for (const step of data.steps)
                step(layer)
            if (data.cut) {
                tryVerify(() => cutWhileWarming !== null, defaultWaitMs, "the warm-up begins")
                verify(cutWhileWarming, "the warm-up was under way when cut")
            }
            tryVerify(() => layer.warmedUp && !layer.warming && !xfade.running, defaultWaitMs,
                      "ready, and at rest")
        } finally {
            ground.afterAnimating.disconnect(onFrame)
            layer.warmingChanged.disconnect(onWarming)
        }
        compare(faults, [])
        compare(layer.taken, data.taken)
        if (!data.taken) {
            // The views hold the block's template, drawn once: the take finds it made.
            for (const view of [sa, sb])
                compare(view.template.elementi[0].colore, layer.warmTemplate.elementi[0].colore)
        }
    }

    function test_pictureWaitsForItsLoad() {
        const url = fixture.writePicture("attesa.png", 1600, 900)
        const layer = make()
        // However long the load takes on a busy machine, only the loaded picture ends the wait.
        layer.readyWaitMs = 60000
        const [sa, sb] = views(layer)
        fixture.showText(slide("p", { tipoMedia: "immagine", media: url }))
        compare(layer.waiting, sb)
        compare(sb.opacity, 0)
        tryCompare(layer, "waiting", null)
        verify(sb.mediaReady)
        tryCompare(sb, "opacity", 1)
    }

    // The stalled picture holds the engine's picture reader until the test lets it go. The wait
    // is a timer on the animation clock; a later one on the same clock, started after it, bounds
    // it by order: the wait is due first, so it ends first however late the machine runs both.
    function test_stalledPictureFadesBy300ms() {
        const url = fixture.stallPicture("ferma.png")
        const layer = make()
        const [sa, sb] = views(layer)
        // When the fade starts, from the view's own change: a poll on a busy machine comes late.
        let fadeAt = -1
        let inTime = false
        let limit = null
        const began = Date.now()
        const note = () => {
            if (fadeAt < 0 && sb.opacity > 0) {
                fadeAt = Date.now() - began
                inTime = limit.running
            }
        }
        sb.opacityChanged.connect(note)
        fixture.showText(slide("p", { tipoMedia: "immagine", media: url }))
        limit = createTemporaryQmlObject("import QtQuick; Timer { interval: 1000 }", testCase)
        limit.start()
        compare(layer.waiting, sb)
        tryVerify(() => fadeAt >= 0, 0, "the fade starts without the picture")
        sb.opacityChanged.disconnect(note)
        const loading = !sb.mediaReady
        // Let go before any check: a picture left stalled would hold the runner at its end.
        fixture.releasePicture("ferma.png")
        // The animation clock moves in steps: the wait can end up to one step early.
        verify(fadeAt >= 284, "not before 300 ms: " + fadeAt)
        verify(inTime, "before the 1000 ms deadline: " + fadeAt)
        verify(loading, "the picture was still loading")
        tryVerify(() => sb.mediaReady)
    }
}
