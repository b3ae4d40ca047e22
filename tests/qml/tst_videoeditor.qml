import QtQuick
import QtMultimedia
import QtTest
import Quorvella

// The video editor on video slides of the test library's free block: the time texts, what a save
// stores (with a file that is missing and with the fixture's 1.2 s clip), the handles, the
// preview's loop and pause, and what closing drops.
Item {
    id: root

    width: 1000
    height: 800

    VideoEditor { id: editor }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    PatientTestCase {
        name: "VideoEditor"
        when: windowShown

        readonly property string missing: "L1/vm"
        readonly property string clip: "L1/vc"

        function initTestCase() {
            fixture.writeVideo("media/prova.avi")
        }

        function init() {
            Settings.uiTheme = "scuro"
            UiState.dialogs = 0
            Show.selectItem("L1")
            fixture.addFreeSlide(0, "L1", "vm", "video", "", "media/manca.mp4")
            fixture.addFreeSlide(0, "L1", "vc", "video", "", "media/prova.avi")
        }

        function cleanup() {
            editor.close()
            tryCompare(UiState, "dialogs", 0)
            while (Show.canUndo)
                Show.undo()
        }

        function styleOf(k) {
            const r = Show.slides.get(Show.slides.indexOfKey(k))
            return r.stile ? r.stile : ({})
        }

        function sorted(map) {
            const out = {}
            for (const k of Object.keys(map).sort())
                out[k] = map[k]
            return JSON.stringify(out)
        }

        function find(name) {
            const item = findChild(editor.contentItem, name)
            verify(item, name)
            return item
        }

        function openOn(k, style) {
            if (style)
                Show.editSlide("L1", k, "", style)
            editor.show("L1", k)
            tryCompare(editor, "opened", true)
        }

        function openClip(style) {
            openOn(clip, style)
            tryVerify(() => editor.dur > 1000, 10000, "the clip's length is known")
        }

        function test_time_data() {
            return [
                { tag: "zero", ms: 0, text: "0:00.0" },
                { tag: "negative", ms: -4200, text: "0:00.0" },
                { tag: "65.432 s", ms: 65432, text: "1:05.4" },
                { tag: "59.96 s", ms: 59960, text: "1:00.0" },
                { tag: "9.05 s", ms: 9050, text: "0:09.1" },
                { tag: "one hour", ms: 3600000, text: "60:00.0" }
            ]
        }

        function test_time(data) {
            compare(editor.time(data.ms), data.text)
        }

        // On a file that is missing: its length stays unknown.
        function test_saveWithoutALength_data() {
            return [
                { tag: "in 0, no out, no loop",
                  stored: { inizio: 1000, fine: 4000, loop: true, colore: "#FFFFFF" },
                  act: () => { editor.cutIn = 0; editor.cutOut = 0; editor.loop = false },
                  saved: { colore: "#FFFFFF" } },
                { tag: "Tutto il video",
                  stored: { inizio: 1000, fine: 4000, loop: true, max: 60 },
                  act: () => mouseClick(find("wholeButton")),
                  saved: { max: 60 } },
                { tag: "the loop ticked keeps the out point",
                  stored: { fine: 4000 },
                  act: () => mouseClick(find("loopBox")),
                  saved: { fine: 4000, loop: true } },
                { tag: "a moved out point is not stored",
                  stored: { fine: 4000 },
                  act: () => { editor.cutOut = 3000 },
                  saved: {} },
                { tag: "an in point is stored",
                  stored: {},
                  act: () => { editor.cutIn = 1500 },
                  saved: { inizio: 1500 } },
                { tag: "a loop that is not true",
                  stored: { loop: "true" },
                  act: () => verify(!find("loopBox").checked),
                  saved: {} },
                // Under 200 ms the in point goes below 0, and is then not stored.
                { tag: "a cut under 200 ms",
                  stored: { fine: 150 },
                  act: () => { editor.dragIn(0); verify(editor.cutIn < 0) },
                  saved: { fine: 150 } }
            ]
        }

        function test_saveWithoutALength(data) {
            openOn(missing, data.stored)
            compare(editor.dur, 0)
            compare(find("chosenPart").width, 2)
            data.act()
            mouseClick(find("saveButton"))
            tryCompare(UiState, "dialogs", 0)
            compare(sorted(styleOf(missing)), sorted(data.saved))
        }

        function test_failureShowsNothingChosen() {
            openOn(missing, {})
            compare(find("chosenPart").x, 0)
            compare(find("timeText").text, "0:00.0 / 0:00.0")
            compare(find("partText").text, "Parte scelta: 0:00.0 → 0:00.0 (0:00.0)")
            compare(find("playButton").text, "Prova")
        }

        function test_closingDropsThePoints_data() {
            return [
                { tag: "Annulla", close: () => mouseClick(find("cancelButton")) },
                { tag: "Escape", close: () => keyClick(Qt.Key_Escape) },
                { tag: "closed", close: () => editor.close() }
            ]
        }

        function test_closingDropsThePoints(data) {
            openOn(missing, { inizio: 500 })
            editor.cutIn = 900
            editor.loop = true
            data.close()
            tryCompare(UiState, "dialogs", 0)
            compare(sorted(styleOf(missing)), sorted({ inizio: 500 }))
            openOn(missing)
            compare(editor.cutIn, 500)
            verify(!editor.loop)
        }

        function test_pressOutsideKeepsItOpen() {
            openOn(missing, {})
            mouseClick(root, 5, 5)
            // That the editor stays open is the check.
            wait(50)
            verify(editor.opened)
            compare(UiState.dialogs, 1)
        }

        function test_outPointNearTheEnd_data() {
            return [
                { tag: "within 50 ms", back: 30, stored: false },
                { tag: "past the end", back: -500, stored: false },
                { tag: "well before", back: 300, stored: true }
            ]
        }

        function test_outPointNearTheEnd(data) {
            openClip({})
            editor.cutOut = editor.dur - data.back
            const out = editor.cutOut
            mouseClick(find("saveButton"))
            tryCompare(editor, "opened", false)
            compare(styleOf(clip).fine, data.stored ? out : undefined)
        }

        function test_handlesStayApart() {
            openClip({})
            const timeline = find("timeline")
            const inHandle = find("inHandle")
            // The grab area reaches beyond the handle.
            mousePress(inHandle, -4, inHandle.height / 2)
            mouseMove(timeline, timeline.width + 40, 17, -1, Qt.LeftButton)
            mouseRelease(timeline, timeline.width + 40, 17)
            compare(editor.cutIn, editor.dur - 200)
            tryVerify(() => Math.abs(editor.player.position - editor.cutIn) < 100, 60000)

            const outHandle = find("outHandle")
            mousePress(outHandle, outHandle.width / 2, outHandle.height / 2)
            mouseMove(timeline, 0, 17, -1, Qt.LeftButton)
            mouseRelease(timeline, 0, 17)
            compare(editor.cutOut, editor.cutIn + 200)

            mouseClick(find("wholeButton"))
            compare(editor.cutIn, 0)
            compare(editor.cutOut, 0)
            // A click on the timeline moves the playhead only.
            mouseClick(timeline, timeline.width / 2, 17)
            tryVerify(() => Math.abs(editor.player.position - editor.dur / 2) < 100, 60000)
            compare(editor.cutIn, 0)
            mouseClick(find("startHere"))
            verify(Math.abs(editor.cutIn - editor.dur / 2) < 100)
            mouseClick(find("endHere"))
            compare(editor.cutOut, editor.cutIn + 200)
            compare(find("partText").text, "Parte scelta: %1 → %2 (0:00.2)"
                    .arg(editor.time(editor.cutIn)).arg(editor.time(editor.cutOut)))
        }

        function test_preview_data() {
            return [ { tag: "loop", loop: true }, { tag: "no loop", loop: false } ]
        }

        function test_preview(data) {
            openClip({})
            editor.cutIn = 200
            editor.cutOut = 700
            editor.loop = data.loop
            const player = editor.player
            mouseClick(find("playButton"))
            tryCompare(find("playButton"), "text", "Pausa", 60000)
            tryVerify(() => player.position >= 450, 60000, "it plays the chosen part")
            if (data.loop) {
                tryVerify(() => player.position < 450, 60000, "it returns to the in point")
                compare(player.playbackState, MediaPlayer.PlayingState)
            } else {
                tryCompare(player, "playbackState", MediaPlayer.PausedState, 60000)
                verify(player.position >= 650, player.position)
                compare(find("playButton").text, "Prova")
                // "Prova" at the out point starts again from the in point.
                mouseClick(find("playButton"))
                tryVerify(() => player.position < 450, 60000)
            }
        }

        function test_playNearTheEndRestartsFromTheIn() {
            openClip({})
            editor.cutIn = 300
            const player = editor.player
            editor.seek(editor.dur - 30)
            tryVerify(() => player.position >= editor.dur - 100, 60000)
            // Every position the player reports from the click on: the jump back is caught even
            // where a loaded machine would sample the position only once it has moved on.
            const positions = createTemporaryObject(spyComponent, root, {
                target: player, signalName: "positionChanged" })
            const back = () => {
                const found = positions.signalArguments.find(a => a[0] < editor.dur - 100)
                return found ? found[0] : -1
            }
            mouseClick(find("playButton"))
            tryVerify(() => back() >= 0, 60000, "it goes back")
            verify(back() >= 300 && back() < 700,
                   "restarts at " + back() + " of " + positions.signalArguments.map(a => a[0]))
        }

        function test_opensAtTheInPoint() {
            openClip({ inizio: 1000 })
            compare(editor.cutIn, 1000)
            tryVerify(() => Math.abs(editor.player.position - 1000) < 100, 60000)
        }

        function test_closingStopsThePlayer() {
            openClip({})
            mouseClick(find("playButton"))
            tryCompare(editor.player, "playbackState", MediaPlayer.PlayingState, 60000)
            editor.close()
            tryCompare(UiState, "dialogs", 0)
            compare(editor.player.playbackState, MediaPlayer.StoppedState)
            compare(String(editor.player.source), "")
        }
    }
}
