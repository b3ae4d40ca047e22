import QtQuick
import QtQuick.Window
import QtMultimedia
import QtTest
import Quorvella
import "fades.js" as Fades

// The two background decks: kinds, takes and cues, clearing and resuming, the start guard and
// what a failing deck leads to. Videos play on a fake player that enters the playing state only
// when the test says so; failures go to the real on-air state.
PatientTestCase {
    id: testCase
    name: "BackgroundLayer"
    when: windowShown

    Window {
        id: ground
        width: 400
        height: 300
        visible: true
    }

    Component {
        id: layerComponent
        BackgroundLayer {
            fadeMs: 200
        }
    }

    Component {
        id: fakePlayer
        QtObject {
            property int playbackState: MediaPlayer.StoppedState
            property var calls: []
            signal errorOccurred(int error, string errorString)
            signal bufferProgressChanged()
            signal mediaStatusChanged()

            function record(call, state) {
                calls = calls.concat([call])
                playbackState = state
            }
            function play() { record("play", playbackState) }
            function pause() { record("pause", MediaPlayer.PausedState) }
            function stop() { record("stop", MediaPlayer.StoppedState) }
            function playing() { playbackState = MediaPlayer.PlayingState }
        }
    }

    SignalSpy {
        id: reports
        target: Live
        signalName: "mediaFailed"
    }

    readonly property string v1: "file:///sfondi/onde.mp4"
    readonly property string v2: "file:///sfondi/fiume.mov"
    readonly property string v3: "file:///sfondi/cielo.webm"
    property string p1: ""
    property string p2: ""

    // The fades step on the animation clock: a busy machine shows each more slowly, never fewer
    // of its steps.
    function initTestCase() {
        p1 = fixture.writePicture("prato.png", 64, 36)
        p2 = fixture.writePicture("mare.jpg", 64, 36)
        fixture.stepAnimations()
    }

    function init() {
        if (Live.logoOn)
            fixture.toggleLogo()
        // Nothing on air, so the next background has nothing to go back to, and no cue.
        fixture.clearBackground()
        fixture.prepareBackground("")
        reports.clear()
    }

    // A layer whose decks play on fakes; `live` binds source and cue to the on-air state.
    function make(props, live) {
        const layer = createTemporaryObject(layerComponent, ground.contentItem, props || {})
        verify(layer)
        const a = findChild(layer, "deckA")
        const b = findChild(layer, "deckB")
        a.player = createTemporaryObject(fakePlayer, testCase)
        b.player = createTemporaryObject(fakePlayer, testCase)
        if (live) {
            layer.source = Qt.binding(() => Live.backgroundUrl)
            layer.prepared = Qt.binding(() => Live.preparedBackground)
        }
        return { layer: layer, a: a, b: b, swap: findChild(layer, "swap") }
    }

    // The source on the free deck, played and faded fully in.
    function show(t, url) {
        t.layer.source = url
        const deck = t.layer.activeDeck
        if (deck.kind === "video")
            deck.player.playing()
        tryCompare(deck, "opacity", 1)
        tryCompare(t.swap, "running", false)
        return deck
    }

    // Nothing moves on the ground and nothing waits to be drawn.
    function settle() {
        verify(fixture.waitForRest(ground), "the ground comes to rest")
    }

    // A deadline on the animation clock the decks' own timers run on, started now.
    function deadline(ms) {
        const timer = createTemporaryQmlObject("import QtQuick; Timer { interval: " + ms + " }",
                                               testCase)
        timer.start()
        return timer
    }

    function test_kindOf_data() {
        return [
            { tag: "logo", url: "quorvella:logo", kind: "logo" },
            { tag: "input", url: "quorvella:ingresso:3", kind: "ingresso" },
            { tag: "png, any case", url: "file:///a/Prato.PNG", kind: "immagine" },
            { tag: "jpeg with a query", url: "https://host/a/b.jpeg?v=3&x=y", kind: "immagine" },
            { tag: "heic", url: "file:///a/b.heic", kind: "immagine" },
            { tag: "tif", url: "file:///a/b.tif", kind: "immagine" },
            { tag: "webp", url: "file:///a/b.WebP", kind: "immagine" },
            { tag: "picture name, video suffix", url: "file:///a/b.png.mp4", kind: "video" },
            { tag: "suffix without a point", url: "file:///a/png", kind: "video" },
            { tag: "fragment is no query", url: "file:///a/b.png#1", kind: "video" },
            { tag: "video", url: "file:///a/b.mov", kind: "video" }
        ]
    }

    function test_kindOf(data) {
        const t = make()
        compare(t.a.kindOf(data.url), data.kind)
    }

    // ---- takes

    function test_changeStartsTheFade_data() {
        return [
            { tag: "picture", url: () => testCase.p1, atOnce: true },
            { tag: "logo", url: () => "quorvella:logo", atOnce: true },
            { tag: "input", url: () => "quorvella:ingresso:1", atOnce: true },
            { tag: "video", url: () => testCase.v1, atOnce: false }
        ]
    }

    function test_changeStartsTheFade(data) {
        const t = make()
        let fade = Fades.record(fixture, t.b, "opacity")
        const url = data.url()
        t.layer.source = url
        compare(t.layer.active, 1, "the free deck takes the new background")
        compare(String(t.b.url), url)
        compare(t.swap.running, data.atOnce)
        verify(!t.layer.showing)
        if (!data.atOnce) {
            compare(t.b.player.calls, ["play"])
            settle()
            compare(fade.values, [0], "a video waits for its start")
            fade.stop()
            fade = Fades.record(fixture, t.b, "opacity")
            t.b.player.playing()
            verify(t.swap.running)
        }
        tryVerify(() => t.b.opacity === 1)
        fade.stop()
        verify(Fades.faded(fade, 0, 1), "it fades in: " + Fades.describe(fade))
        verify(Fades.tookItsTime(fade, 1, 200), "over its 200 ms: " + Fades.describe(fade))
        tryCompare(t.layer, "showing", true)
    }

    function test_takeFadesBetweenDecks() {
        const t = make()
        show(t, v1)
        t.layer.source = v2
        compare(t.layer.active, 0)
        let both = false
        const noteBoth = () => both = both || (t.a.opacity > 0 && t.b.opacity > 0 && t.b.opacity < 1)
        t.a.opacityChanged.connect(noteBoth)
        const fade = Fades.record(fixture, t.a, "opacity")
        t.a.player.playing()
        tryVerify(() => t.a.opacity === 1)
        fade.stop()
        t.a.opacityChanged.disconnect(noteBoth)
        verify(Fades.faded(fade, 0, 1), "fading in: " + Fades.describe(fade))
        verify(Fades.tookItsTime(fade, 1, 200), "over its 200 ms: " + Fades.describe(fade))
        verify(both, "both show during the fade")
        tryCompare(t.swap, "running", false)
        compare(t.a.opacity, 1)
        compare(t.b.opacity, 0)
        compare(t.b.player.calls, ["play", "stop"], "the hidden deck stops, not pauses")
        compare(String(t.b.url), v1, "and keeps its URL")
    }

    // A cut: each change is whole at the animation clock's first step, nothing between.
    function test_fadeZeroCuts() {
        const t = make({ fadeMs: 0 })
        const cut = (deck, to, change) => {
            const fade = Fades.record(fixture, deck, "opacity")
            change()
            tryVerify(() => deck.opacity === to)
            fade.stop()
            compare(fade.values.length, 2, "no step between: " + Fades.describe(fade))
            verify(Fades.reachedAfter(fade, to) <= 16, "at once: " + Fades.describe(fade))
        }
        cut(t.b, 1, () => t.layer.source = p1)
        t.a.player.calls = []
        t.layer.source = v1
        cut(t.a, 1, () => t.a.player.playing())
        compare(t.b.opacity, 0)
        cut(t.a, 0, () => t.layer.source = "")
        compare(t.a.player.calls, ["play", "pause"])
    }

    // ---- clearing and resuming

    function test_clearPausesAndTheSameUrlResumes() {
        const t = make()
        const deck = show(t, v1)
        const urlChanges = createTemporaryObject(spyComponent, testCase,
                                                 { target: deck, signalName: "urlChanged" })
        const fade = Fades.record(fixture, deck, "opacity")
        t.layer.source = ""
        verify(t.layer.clearing)
        compare(t.layer.active, 1, "clearing keeps the active deck")
        tryVerify(() => deck.opacity === 0)
        fade.stop()
        verify(Fades.faded(fade, 1, 0), "fading out: " + Fades.describe(fade))
        verify(Fades.tookItsTime(fade, 0, 200), "over its 200 ms: " + Fades.describe(fade))
        tryCompare(t.swap, "running", false)
        compare(deck.opacity, 0)
        compare(deck.player.calls, ["play", "pause"])
        compare(String(deck.url), v1)
        verify(!t.layer.showing)

        t.layer.source = v1
        verify(!t.layer.clearing)
        compare(t.layer.activeDeck, deck)
        compare(deck.player.calls, ["play", "pause", "play"])
        verify(t.swap.running, "the same background fades in without waiting for its start")
        tryCompare(deck, "opacity", 1)
        compare(urlChanges.count, 0, "nothing reloaded")
    }

    function test_clearInMidChangeLeavesNothing_data() {
        return [
            { tag: "during the fade", started: true },
            { tag: "before the new deck started", started: false }
        ]
    }

    function test_clearInMidChangeLeavesNothing(data) {
        const t = make()
        show(t, v1)
        t.layer.source = v2
        if (data.started) {
            // A poll sees the fade's first steps: it takes 200 ms of 16 ms steps, each a tick.
            t.a.player.playing()
            tryVerify(() => t.a.opacity > 0)
            verify(t.a.opacity < 1 && t.b.opacity > 0, "in mid-change")
            t.layer.source = ""
        } else {
            settle()
            t.layer.source = ""
            // A start that comes while clearing does not bring the background back.
            t.a.player.playing()
        }
        tryCompare(t.swap, "running", false)
        compare(t.a.opacity, 0)
        compare(t.b.opacity, 0)
        compare(t.a.player.calls[t.a.player.calls.length - 1], "pause")
        compare(t.b.player.calls[t.b.player.calls.length - 1], "pause")

        // Either background resumes on its own deck.
        t.layer.source = v1
        compare(t.layer.activeDeck, t.b)
        compare(String(t.b.url), v1)
        t.b.player.playing()
        tryCompare(t.b, "opacity", 1)
        compare(t.a.opacity, 0)
    }

    // ---- the cue

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_cueOpensPausedOnTheFreeDeck() {
        const t = make()
        show(t, p1)
        t.a.player.calls = []
        t.layer.prepared = v2
        compare(String(t.a.url), v2)
        compare(t.a.player.calls, ["pause"])
        compare(t.a.opacity, 0)
        settle()
        compare(t.a.opacity, 0, "a cue shows nothing")

        t.layer.source = v2
        compare(t.layer.activeDeck, t.a)
        compare(t.a.player.calls, ["pause", "play"], "the take only plays the cued deck")
    }

    function test_cueLoadsNothing_data() {
        return [
            { tag: "equal to the source", setup: t => show(t, testCase.v1), cue: () => testCase.v1 },
            { tag: "already on the free deck",
              setup: t => { show(t, testCase.p1); t.layer.prepared = testCase.v2
                            t.layer.prepared = "" },
              cue: () => testCase.v2 },
            { tag: "free deck still visible",
              setup: t => { show(t, testCase.v1); t.layer.source = testCase.p2
                            testCase.tryVerify(() => t.layer.freeDeck.opacity < 1)
                            testCase.verify(t.layer.freeDeck.opacity > 0, "in mid-fade") },
              cue: () => testCase.v3 }
        ]
    }

    function test_cueLoadsNothing(data) {
        const t = make()
        data.setup(t)
        const free = t.layer.freeDeck
        const url = String(free.url)
        const calls = free.player.calls
        t.layer.prepared = data.cue()
        compare(String(free.url), url)
        compare(free.player.calls, calls)
    }

    // ---- the start guard

    // The guard gives up once its time has passed, not before; a deadline on the same animation
    // clock bounds it by order: the guard's timer is due first, so it fires first however late
    // the machine runs both. A motion runs meanwhile so that the clock moves in its steps alone:
    // without one the toolkit moves timers by the wall clock, and a long stall could carry both
    // past their time in one move.
    function test_startGuard_data() {
        return [
            { tag: "no progress", progress: false, min: 200, max: 1000 },
            // Without the limit the steady progress would keep it waiting for good.
            { tag: "progress, up to the limit", progress: true, min: 1000, max: 10000 }
        ]
    }

    function test_startGuard(data) {
        const t = make()
        // Nothing else moves: the clock starts with the guard.
        settle()
        t.b.guardMs = 200
        t.b.progressMs = 1000
        const pump = createTemporaryQmlObject(
            "import QtQuick; Timer { interval: 15; repeat: true }", testCase)
        pump.triggered.connect(() => t.b.player.bufferProgressChanged())
        let failedAfter = -1
        let inTime = false
        let why = ""
        let limit = null
        createTemporaryQmlObject(
            "import QtQuick; Item { NumberAnimation on x { to: 1; duration: 1000; loops: Animation.Infinite } }",
            testCase)
        const began = Date.now()
        t.b.failed.connect(text => {
            if (failedAfter < 0) {
                failedAfter = Date.now() - began
                inTime = limit.running
                why = text
            }
        })
        t.layer.source = v1
        limit = deadline(data.max)
        verify(t.b.guardSince >= began)
        pump.running = data.progress
        tryVerify(() => failedAfter >= 0)
        pump.running = false
        verify(failedAfter >= data.min, "not before its time: failed after " + failedAfter + " ms")
        verify(inTime, "failed before the " + data.max + " ms deadline, " + failedAfter
                       + " ms after the start")
        compare(why, "non è partito in tempo")
    }

    // A started video stops the guard: past the guard's time, as a later timer on the same clock
    // tells, nothing has failed.
    function test_playingStopsTheGuard() {
        const t = make()
        t.b.guardMs = 60
        const failures = createTemporaryObject(spyComponent, testCase,
                                               { target: t.b, signalName: "failed" })
        t.layer.source = v1
        t.b.player.playing()
        const past = deadline(120)
        tryCompare(past, "running", false)
        compare(failures.count, 0)
    }

    // ---- failures

    // Each row: a picture on air first or not, the video taken and failing while still
    // transparent or once fully visible, and whether this output reports.
    function test_deckFailed_data() {
        return [
            { tag: "1: the free deck", before: true, cue: true, report: true,
              reported: false, onAir: () => testCase.p1, halted: false, showing: () => testCase.p1 },
            { tag: "2: fully visible, reporting", visible: true, report: true,
              reported: true, onAir: () => testCase.v1, halted: false, showing: () => testCase.v1 },
            { tag: "3: fully visible, not reporting", visible: true, report: false,
              reported: false, onAir: () => testCase.v1, halted: false, showing: () => testCase.v1 },
            { tag: "4: loading, reporting", report: true,
              reported: true, onAir: () => "", halted: true, showing: () => "" },
            { tag: "4: loading, reporting, with a background to go back to", before: true,
              report: true, reported: true, onAir: () => testCase.p1, halted: true,
              showing: () => testCase.p1 },
            { tag: "5: loading, not reporting, previous on screen", before: true, report: false,
              reported: false, onAir: () => testCase.v1, halted: true, showing: () => testCase.p1 },
            { tag: "5: loading, not reporting, nothing beneath", report: false,
              reported: false, onAir: () => testCase.v1, halted: true, showing: () => "" }
        ]
    }

    function test_deckFailed(data) {
        const t = make({ reportFailures: data.report }, true)
        if (data.before) {
            fixture.setBackground("prato", p1)
            tryCompare(t.b, "opacity", 1)
            tryCompare(t.swap, "running", false)
        }
        let deck
        if (data.cue) {
            fixture.prepareBackground(v1)
            deck = t.layer.freeDeck
            compare(String(deck.url), v1)
        } else {
            fixture.setBackground("onde", v1)
            deck = t.layer.activeDeck
            compare(String(deck.url), v1)
            if (data.visible) {
                deck.player.playing()
                tryCompare(deck, "opacity", 1)
            }
        }
        const calls = deck.player.calls.length
        deck.player.errorOccurred(MediaPlayer.FormatError, "Formato sconosciuto")

        compare(reports.count, data.reported ? 1 : 0)
        if (data.reported) {
            compare(reports.signalArguments[0][0], "onde.mp4")
            compare(reports.signalArguments[0][1], "Formato sconosciuto")
            compare(reports.signalArguments[0][2], true)
        }
        compare(Live.backgroundUrl, data.onAir())
        compare(deck.player.calls.slice(calls), data.halted ? ["stop"] : [])
        tryCompare(t.swap, "running", false)
        const showing = data.showing()
        if (showing === "") {
            compare(t.a.opacity + t.b.opacity, 0, "nothing on screen")
        } else {
            compare(String(t.layer.activeDeck.url), showing)
            compare(t.layer.activeDeck.opacity, 1)
            compare(t.layer.freeDeck.opacity, 0)
        }
    }

    function test_playerErrorWithoutText() {
        const t = make()
        const failures = createTemporaryObject(spyComponent, testCase,
                                               { target: t.b, signalName: "failed" })
        t.layer.source = v1
        t.b.player.errorOccurred(MediaPlayer.ResourceError, "")
        compare(failures.signalArguments[0][0], "file non riproducibile")
    }

    // ---- what each kind shows

    function test_logoDeck() {
        const t = make({ logoUrl: "qrc:/qt/qml/Quorvella/risorse/logo.png" })
        t.layer.source = "quorvella:logo"
        const cover = findChild(t.b, "logoDeck")
        const picture = findChild(t.b, "deckLogo")
        verify(cover.visible)
        compare(String(cover.color), "#0b0c0e")
        fuzzyCompare(picture.width, 102, 1e-9)
        compare(picture.sourceSize.width, 204)
        compare(String(picture.source), "qrc:/qt/qml/Quorvella/risorse/logo.png")
        tryCompare(picture, "status", Image.Ready)
        verify(!findChild(t.b, "picture").visible)
        compare(String(findChild(t.a, "deckLogo").source), "", "only a logo deck holds it")
    }

    function test_inputRunsOnlyWhileSeen() {
        const t = make()
        t.layer.source = "quorvella:ingresso:2"
        const view = findChild(t.b, "inputView")
        compare(view.input, 2)
        tryCompare(view, "running", true)
        t.layer.showInputs = false
        verify(!view.running)
        t.layer.showInputs = true
        t.layer.source = ""
        // compare() takes 1e-5 for zero; the deck is seen until the fade truly ends.
        tryVerify(() => t.b.opacity === 0)
        verify(!view.running, "a transparent deck takes no frames")
    }

    function test_realVideoIsSilentAndResumes() {
        const layer = createTemporaryObject(layerComponent, ground.contentItem)
        const deck = findChild(layer, "deckB")
        const player = deck.player
        compare(player.audioOutput, null)
        compare(player.loops, MediaPlayer.Infinite)
        const url = fixture.writeVideo("sfondo.avi")
        layer.source = url
        tryCompare(layer, "showing", true)
        layer.source = ""
        tryCompare(player, "playbackState", MediaPlayer.PausedState)
        const source = String(player.source)
        layer.source = url
        tryCompare(player, "playbackState", MediaPlayer.PlayingState)
        compare(String(player.source), source)
        tryCompare(layer, "showing", true)
    }

    // The test video lasts 1.2 s: a looping background comes back to its start and keeps playing.
    function test_realVideoLoops() {
        const layer = createTemporaryObject(layerComponent, ground.contentItem)
        layer.source = fixture.writeVideo("giro.avi")
        tryCompare(layer, "showing", true)
        const player = layer.activeDeck.player
        tryVerify(() => player.position > 700, 0, "it plays on")
        tryVerify(() => player.position < 500, 0, "it starts again")
        tryVerify(() => player.position > 700, 0, "and plays on after the start")
        compare(player.playbackState, MediaPlayer.PlayingState)
        verify(layer.showing)
    }

    function test_createdWhileOnAir() {
        fixture.setBackground("prato", p1)
        fixture.prepareBackground(p2)
        const t = make({ source: Live.backgroundUrl, prepared: Live.preparedBackground })
        compare(String(t.layer.activeDeck.url), p1)
        tryCompare(t.layer.activeDeck, "opacity", 1)
        compare(String(t.layer.freeDeck.url), p2)
    }
}
