import QtQuick
import QtMultimedia
import QtTest
import Quorvella

// A slide video's start guard and events, against a player that only records what it is told.
PatientTestCase {
    id: testCase
    name: "VideoGuard"

    Component {
        id: fakePlayer
        QtObject {
            property var calls: []
            function setPosition(ms) { calls = calls.concat(["setPosition " + ms]) }
            function play() { calls = calls.concat(["play"]) }
            function pause() { calls = calls.concat(["pause"]) }
            function stop() { calls = calls.concat(["stop"]) }
        }
    }

    Component {
        id: guardComponent
        VideoGuard {
            interval: 40
            limitMs: 150
        }
    }

    SignalSpy {
        id: failures
        target: Live
        signalName: "mediaFailed"
    }

    property int serial: 0

    // Each guard has a file of its own: the core silences a repeated URL for a while.
    function make(props) {
        serial += 1
        const player = createTemporaryObject(fakePlayer, testCase)
        const guard = createTemporaryObject(guardComponent, testCase, Object.assign(
            { player: player, mediaUrl: "file:///video/clip" + serial + ".mp4" }, props))
        verify(guard)
        failures.clear()
        return guard
    }

    function test_events_data() {
        return [
            { tag: "error with a message", event: g => g.errorOccurred("Formato sconosciuto"),
              reason: "Formato sconosciuto", calls: ["stop"] },
            { tag: "error without a message", event: g => g.errorOccurred(""),
              reason: "file non riproducibile", calls: ["stop"] },
            { tag: "invalid media", event: g => g.mediaStatusChanged(MediaPlayer.InvalidMedia),
              reason: "file non riproducibile", calls: ["stop"] },
            { tag: "loaded with a cut-in", cut: { cutIn: 5000 },
              event: g => g.mediaStatusChanged(MediaPlayer.LoadedMedia), reason: "",
              calls: ["setPosition 5000", "play"] },
            { tag: "loaded while paused", cut: { cutIn: 5000, mediaActive: false },
              event: g => g.mediaStatusChanged(MediaPlayer.LoadedMedia), reason: "",
              calls: ["setPosition 5000"] },
            { tag: "cut-out with loop", cut: { cutIn: 5000, cutOut: 20000, cutLoop: true },
              event: g => g.positionChanged(20000), reason: "", calls: ["setPosition 5000"] },
            { tag: "cut-out without loop", cut: { cutIn: 5000, cutOut: 20000 },
              event: g => g.positionChanged(20010), reason: "", calls: ["pause"] },
            { tag: "before the cut-out", cut: { cutIn: 5000, cutOut: 20000, cutLoop: true },
              event: g => g.positionChanged(19990), reason: "", calls: [] },
            { tag: "end, looping from the cut-in", cut: { cutIn: 5000, cutLoop: true },
              event: g => g.mediaStatusChanged(MediaPlayer.EndOfMedia), reason: "",
              calls: ["setPosition 5000", "play"] },
            { tag: "end without loop", cut: { cutIn: 5000 },
              event: g => g.mediaStatusChanged(MediaPlayer.EndOfMedia), reason: "", calls: [] }
        ]
    }

    function test_events(data) {
        const guard = make(data.cut || {})
        data.event(guard)
        compare(guard.player.calls, data.calls)
        compare(guard.broken, data.reason !== "")
        compare(failures.count, data.reason !== "" ? 1 : 0)
        if (data.reason === "")
            return
        compare(failures.signalArguments[0][1], data.reason)
        // A failed video fails once.
        guard.errorOccurred("ancora")
        compare(failures.count, 1)
        compare(guard.reason, data.reason)
    }

    function test_noProgressFailsAtTheFirstTick() {
        const guard = make({})
        tryCompare(guard, "broken", true, 60000)
        compare(guard.waitedMs, 40)
        compare(failures.count, 1)
        compare(failures.signalArguments[0][1], "non è partito in tempo")
    }

    function test_progressWithoutPlayingFailsAtTheLimit() {
        const guard = make({})
        const feed = () => guard.bufferProgressChanged()
        const progress = createTemporaryQmlObject(
            "import QtQuick; Timer { interval: 10; repeat: true; running: true }", testCase)
        progress.triggered.connect(feed)
        tryCompare(guard, "broken", true, 60000)
        compare(guard.waitedMs, 160, "the fourth tick")
        compare(failures.signalArguments[0][1], "non è partito in tempo")
    }

    function test_playingStopsTheGuard() {
        const guard = make({})
        guard.playbackStateChanged(MediaPlayer.PlayingState)
        verify(guard.everPlayed)
        // Past the guard's ticks nothing may break it: a busy machine only waits longer.
        wait(150)
        verify(!guard.broken)
    }

    function test_inactiveFailureReportedWhenActive_data() {
        return [
            { tag: "player's error", fail: g => g.errorOccurred("Risorsa non trovata"),
              reason: "Risorsa non trovata" },
            { tag: "invalid media", fail: g => g.mediaStatusChanged(MediaPlayer.InvalidMedia),
              reason: "file non riproducibile" }
        ]
    }

    function test_inactiveFailureReportedWhenActive(data) {
        const guard = make({ mediaActive: false })
        // Past the guard's ticks nothing may break it while paused: a busy machine only waits longer.
        wait(120)
        verify(!guard.broken, "no guard while paused")
        data.fail(guard)
        verify(guard.broken)
        compare(failures.count, 0)
        guard.mediaActive = true
        compare(failures.count, 1)
        compare(failures.signalArguments[0][1], data.reason)
        compare(guard.player.calls.indexOf("play"), -1, "a failed video stays stopped")
    }

    function test_pauseAndResume() {
        const guard = make({})
        guard.playbackStateChanged(MediaPlayer.PlayingState)
        guard.mediaActive = false
        guard.mediaActive = true
        compare(guard.player.calls, ["pause", "play"])
    }

    function test_newVideoStartsOver() {
        const guard = make({})
        guard.errorOccurred("rotto")
        guard.reset()
        verify(!guard.broken)
        verify(!guard.everPlayed)
        tryCompare(guard, "broken", true, 60000)
        compare(guard.reason, "non è partito in tempo")
    }
}
