import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The whole director window beside the audience window, as the operator leaves them: once
// settled, neither draws a frame while nothing on them changes, whatever runs behind (a slide on
// air, a clock or a countdown that only the stage shows). A take draws, so the counts are alive.
PatientTestCase {
    id: testCase
    name: "IdleWindows"
    when: windowShown

    property var control: null
    property var audience: null
    property int directorFrames: 0
    property int audienceFrames: 0

    Component {
        id: controlComponent
        Control {}
    }

    Component {
        id: audienceComponent
        Output { width: 960; height: 540; visible: true }
    }

    Connections {
        target: testCase.control
        function onFrameSwapped() { ++testCase.directorFrames }
    }

    Connections {
        target: testCase.audience
        function onFrameSwapped() { ++testCase.audienceFrames }
    }

    function initTestCase() {
        fixture.seedFirstRun()
        Show.selectScaletta(0)
        Show.selectItem("L1")
        if (!Live.outputOn)
            Show.toggleOutput()
        // One pair of windows for the whole file: temporary ones would go after this function.
        audience = audienceComponent.createObject(testCase)
        control = controlComponent.createObject(testCase)
        control.requestActivate()
        tryCompare(control, "active", true)
    }

    function cleanupTestCase() {
        for (const timer of Timers.list)
            Timers.remove(timer.id)
        control.destroy()
        audience.destroy()
    }

    // Frames each window draws in `ms` of quiet, once both have settled: pictures still loading
    // draw a few frames after a change, and the first pictures of new windows take long on a busy
    // machine with software OpenGL. Settled is 1.5 s without a frame: longer than a clock's beat.
    // The stretches of the clock are what is measured: a window at rest that draws again by
    // itself within them has something running.
    function framesInQuiet(ms) {
        Settle.rest(testCase, control)
        Settle.rest(testCase, audience)
        const deadline = Date.now() + 120000
        let settled = false
        while (!settled && Date.now() < deadline) {
            directorFrames = 0
            audienceFrames = 0
            wait(1500)
            settled = directorFrames === 0 && audienceFrames === 0
        }
        verify(settled, "the windows settle")
        directorFrames = 0
        audienceFrames = 0
        wait(ms)
        return { "director": directorFrames, "audience": audienceFrames }
    }

    function test_quietWindowsDrawNothing_data() {
        return [
            { tag: "nothing on air", take: -1, timer: "" },
            { tag: "a slide on air", take: 0, timer: "" },
            { tag: "a clock", take: 0, timer: "ora" },
            { tag: "a countdown running", take: -1, timer: "countdown" }
        ]
    }

    function test_quietWindowsDrawNothing(row) {
        Show.clearText()
        for (const timer of Timers.list)
            Timers.remove(timer.id)
        if (row.timer !== "") {
            const id = Timers.add("Prova", row.timer, 600, "")
            Timers.start(id)
            verify(Timers.running)
        }
        if (row.take >= 0)
            Show.take(Show.slides.get(row.take).key)
        compare(framesInQuiet(2500), { "director": 0, "audience": 0 })

        // The counts are alive: putting the slide on air or taking it off draws both windows.
        if (row.take >= 0)
            Show.clearText()
        else
            Show.take(Show.slides.get(0).key)
        tryVerify(() => directorFrames > 0 && audienceFrames > 0)
        Show.clearText()
    }
}
