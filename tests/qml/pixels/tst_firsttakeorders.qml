import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle
import "slidetext.js" as SlideText

// The audience window's warm-up beside takes, blanks and the logo, as OpenGL draws it: whatever
// the order of the start, the takes and the blocks chosen, the audience sees only slides that
// were taken, and a warm-up cut short is done again, so the window still comes to be ready.
PatientTestCase {
    id: testCase
    name: "FirstTakeOrders"
    when: windowShown

    // The settings' longest text fade: the most room for a warm-up to meet it.
    readonly property int longestFadeMs: 3000
    property int fadeMs: 0

    Component {
        id: audienceComponent
        // Held back, as at start before the director window stands whole.
        Output { width: 960; height: 540; visible: true; warmUp: false }
    }

    function initTestCase() {
        Show.selectScaletta(0)
        // "Benvenuti" written in white, the song's verses in red: red on the audience window is
        // a verse that was never taken.
        Show.saveTemplate("base", SlideText.textTemplate("Base"))
        const red = SlideText.textTemplate("Canzoni")
        red.elementi[0].colore = "#FF0000"
        Show.saveTemplate("vesk", red)
        Show.setItemTemplate("L1", "base")
        if (!Live.outputOn)
            Show.toggleOutput()
        fadeMs = Live.textFadeMs
    }

    function init() {
        if (Live.logoOn)
            Show.toggleLogo()
        Show.clearText()
        Show.selectItem("L1")
        Live.textFadeMs = longestFadeMs
    }

    function cleanup() {
        Live.textFadeMs = fadeMs
    }

    function layerOf(audience) {
        const layer = findChild(audience.contentItem, "text")
        verify(layer)
        return layer
    }

    // Points of the picture, sampled every 3 px, of the song's red: no green or blue at all, which
    // the coloured edges of white text always hold some of.
    function redPoints(picture) {
        let count = 0
        for (let y = 0; y < picture.height; y += 3) {
            for (let x = 0; x < picture.width; x += 3) {
                const c = picture.pixel(x, y)
                if (c.r > 0.3 && c.g < 0.04 && c.b < 0.04)
                    ++count
            }
        }
        return count
    }

    // Watches every frame the audience window makes from now on: a view that shows, outside the
    // warm-up, a slide whose text is not among `taken` is counted. Stop it with stop().
    function watchFrames(audience, taken) {
        const layer = layerOf(audience)
        const pair = [findChild(layer, "sa"), findChild(layer, "sb")]
        const record = { frames: 0, untaken: 0, most: 0, text: "" }
        // Emitted before each frame takes the scene as it stands.
        record.onFrame = () => {
            ++record.frames
            if (layer.warming)
                return
            for (const view of pair) {
                const text = view.content && view.content.testo ? String(view.content.testo) : ""
                if (view.opacity > 0 && text !== "" && !taken.includes(text)) {
                    ++record.untaken
                    record.most = Math.max(record.most, view.opacity)
                    record.text = text
                }
            }
        }
        audience.afterAnimating.connect(record.onFrame)
        record.stop = () => audience.afterAnimating.disconnect(record.onFrame)
        record.verdict = () => "a slide never taken (\"" + record.text + "\") showed in "
                         + record.untaken + " of " + record.frames + " frames, at up to "
                         + record.most.toFixed(2) + " opacity"
        return record
    }

    // Waits for `done`, grabbing the audience window at every look: gives the reddest grab and
    // its count of red points.
    function grabUntil(audience, done, message) {
        const found = { red: 0, picture: null }
        tryVerify(() => {
            const picture = grabImage(audience.contentItem)
            const red = redPoints(picture)
            if (found.picture === null || red > found.red) {
                found.red = red
                found.picture = picture
            }
            return done()
        }, 60000, message)
        return found
    }

    function takeFirstOf(block) {
        Show.selectItem(block)
        Show.take(Show.slides.get(0).key)
        verify(Live.textOn || Live.logoOn)
    }

    function test_onlyTakenSlidesShow_data() {
        return [
            { tag: "blank", off: () => Show.clearText() },
            { tag: "logo", off: () => Show.toggleLogo() }
        ]
    }

    // A take before the warm-up is let go, then the text taken off; while it fades out at the
    // longest fade, the song is chosen and the warm-up let go. The song's verse stays unseen until
    // it is taken, and the take finds the window ready.
    function test_onlyTakenSlidesShow(data) {
        const audience = createTemporaryObject(audienceComponent, testCase)
        verify(audience)
        const layer = layerOf(audience)
        const xfade = findChild(layer, "xfade")
        Settle.frames(testCase, audience, 1)

        takeFirstOf("L1")
        tryVerify(() => !xfade.running, 60000, "the take's fade ends")
        const shown = Settle.rest(testCase, audience.contentItem)
        verify(SlideText.whitePoints(shown, audience.contentItem) > 0, "the slide taken shows")

        const taken = [Live.text.testo]
        const record = watchFrames(audience, taken)
        let grabs
        try {
            data.off()
            verify(xfade.running, "the slide fades out")
            Show.selectItem("C1")
            compare(Show.currentTemplate.id, "vesk")
            audience.warmUp = true
            grabs = grabUntil(audience, () => !xfade.running && audience.ready,
                              "the fade ends and the window comes to be ready")
        } finally {
            record.stop()
        }
        grabs.picture.save(fixture.pngPath("firsttakeorders-" + data.tag + "-reddest"))
        compare(grabs.red, 0, "red points of the song's verse on the audience window")
        verify(record.frames > 0)
        compare(record.untaken, 0, record.verdict())

        // What the test looks for does show once taken.
        if (Live.logoOn)
            Show.toggleLogo()
        takeFirstOf("C1")
        tryVerify(() => !xfade.running, 60000, "the song's fade ends")
        const song = Settle.rest(testCase, audience.contentItem)
        song.save(fixture.pngPath("firsttakeorders-" + data.tag + "-song"))
        verify(redPoints(song) > 0, "the song's verse shows once taken")
    }

    function test_readyAfterWarmUpCutShort_data() {
        return [
            { tag: "logo", before: null, cut: () => Show.toggleLogo() },
            { tag: "logo on and off", before: null,
              cut: () => { Show.toggleLogo(); Show.toggleLogo() } },
            { tag: "take under the logo", before: () => Show.toggleLogo(),
              cut: () => Show.take(Show.slides.get(0).key) }
        ]
    }

    // A warm-up cut short by a change that is no take on the audience is done again once the
    // layer is quiet: the window comes to be ready, with the views holding the block's template.
    function test_readyAfterWarmUpCutShort(data) {
        Show.selectItem("C1")
        const elements = Show.currentTemplate.elementi.length
        const audience = createTemporaryObject(audienceComponent, testCase)
        verify(audience)
        const layer = layerOf(audience)
        if (data.before)
            data.before()
        Settle.frames(testCase, audience, 1)

        // Cut from the event loop, as a key or the remote would, while the warm-up is under way.
        let cutWhileWarming = null
        const onWarming = () => {
            if (layer.warming && cutWhileWarming === null) {
                Qt.callLater(() => {
                    cutWhileWarming = layer.warming
                    data.cut()
                })
            }
        }
        layer.warmingChanged.connect(onWarming)
        const record = watchFrames(audience, [])
        try {
            audience.warmUp = true
            tryVerify(() => cutWhileWarming !== null, 60000, "the warm-up begins")
            verify(cutWhileWarming, "the warm-up was under way when cut")
            verify(!audience.ready)
            tryVerify(() => audience.ready, 60000, "ready after the warm-up was cut short")
        } finally {
            layer.warmingChanged.disconnect(onWarming)
            record.stop()
        }
        compare(record.untaken, 0, record.verdict())
        verify(!layer.warming)
        for (const view of [findChild(layer, "sa"), findChild(layer, "sb")]) {
            compare(findChild(view, "templateElements").count, elements,
                    view.objectName + " holds the template's items")
            compare(view.opacity, 0)
        }
    }
}
