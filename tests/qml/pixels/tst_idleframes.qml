import QtQuick
import QtQuick.Window
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// A window of the director's views with nothing changing draws no frame: no animation, timer,
// layer or effect keeps it drawing. A take draws, so the count is alive.
Rectangle {
    id: root

    property int frames: 0

    width: 1280
    height: 820
    color: Tema.bg

    Connections {
        target: root.Window.window
        function onFrameSwapped() { ++root.frames }
    }

    Board {
        id: board
        width: root.width
        height: 560
    }

    BackgroundsBar {
        y: 580
        width: root.width
        height: 200
    }

    PatientTestCase {
        id: testCase
        name: "IdleFrames"
        when: windowShown

        function initTestCase() {
            fixture.seedFirstRun()
            Show.openEvent("demo")
            compare(Show.eventId, "demo")
            Show.selectItem("demo-2")
            findChild(board, "blockIn").complete()
        }

        // Frames drawn in `ms` of quiet, once the window has settled: pictures still loading
        // and shadows being built draw a few frames after a change, however slow the machine.
        // The stretches of the clock are what is measured: a window at rest that draws again
        // by itself within them has something running.
        function framesInQuiet(ms) {
            Settle.rest(testCase, root)
            tryVerify(() => {
                root.frames = 0
                wait(700)
                return root.frames === 0
            }, 0, "the window settles")
            root.frames = 0
            wait(ms)
            return root.frames
        }

        function test_quietWindowDrawsNothing_data() {
            return [ { tag: "nothing on air", take: -1 }, { tag: "a slide on air", take: 1 } ]
        }

        function test_quietWindowDrawsNothing(row) {
            Show.clearText()
            if (row.take >= 0)
                Show.take(Show.slides.get(row.take).key)
            compare(framesInQuiet(1500), 0)

            // The count is alive: a change draws.
            Show.take(Show.slides.get(2).key)
            tryVerify(() => root.frames > 0)
            Show.clearText()
        }
    }
}
