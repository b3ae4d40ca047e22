import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

// A live input view: the no-signal placeholder and what a view shows when an input's frames stop.
// The camera here is the runner's fake, which sends only the frames the test hands it.
PatientTestCase {
    id: testCase
    name: "InputView"
    when: windowShown

    Window {
        id: ground
        width: 1600
        height: 900
        visible: true
    }

    Component {
        id: viewComponent
        InputView {}
    }

    Timer {
        id: feeder
        interval: 33
        repeat: true
        onTriggered: fixture.sendCameraFrame("cam-a", "#3070C0")
    }

    function initTestCase() {
        fixture.addCamera("cam-a", "Cam <i>A</i>")
    }

    function cleanup() {
        feeder.stop()
        Settings.activeInputs = []
    }

    function part(view, name) {
        const found = findChild(view, name)
        verify(found, name)
        return found
    }

    function test_placeholderSizes_data() {
        return [
            { tag: "30×30", w: 30, h: 30, icon: 12, title: 8, status: 7, spacing: 2,
              statusShown: false },
            // 8.5 loses its fraction.
            { tag: "85 high", w: 160, h: 85, icon: 0.22 * 85, title: 8, status: 7,
              spacing: 0.03 * 85, statusShown: true },
            { tag: "40 high", w: 200, h: 40, icon: 12, title: 8, status: 7, spacing: 2,
              statusShown: false },
            { tag: "41 high", w: 200, h: 41, icon: 12, title: 8, status: 7, spacing: 2,
              statusShown: true },
            { tag: "400×300", w: 400, h: 300, icon: 66, title: 30, status: 21, spacing: 9,
              statusShown: true },
            { tag: "1600×900", w: 1600, h: 900, icon: 198, title: 40, status: 28, spacing: 27,
              statusShown: true },
            // The smaller side sets the icon.
            { tag: "narrow", w: 100, h: 600, icon: 22, title: 40, status: 28, spacing: 18,
              statusShown: true }
        ]
    }

    function test_placeholderSizes(row) {
        const view = createTemporaryObject(viewComponent, ground.contentItem,
                                           { input: 3, preview: true, width: row.w,
                                             height: row.h })
        verify(part(view, "noSignal").visible)
        fuzzyCompare(part(view, "noSignalIcon").width, row.icon, 1e-9)
        compare(part(view, "noSignalIcon").height, part(view, "noSignalIcon").width)
        compare(part(view, "noSignalTitle").font.pixelSize, row.title)
        compare(part(view, "noSignalStatus").font.pixelSize, row.status)
        compare(part(view, "noSignalStatus").visible, row.statusShown)
        fuzzyCompare(part(view, "noSignalColumn").spacing, row.spacing, 1e-9)
        compare(part(view, "noSignalTitle").width, row.w - 8)
        compare(part(view, "noSignalStatus").width, row.w - 8)
    }

    function test_placeholderTexts() {
        const view = createTemporaryObject(viewComponent, ground.contentItem,
                                           { input: 0, preview: true, width: 320, height: 180 })
        verify(!view.hasSignal)
        verify(part(view, "noSignal").visible)
        compare(part(view, "noSignalTitle").text, "Ingresso 0")
        compare(part(view, "noSignalStatus").text, "nessun segnale")
        const title = part(view, "noSignalTitle")
        const status = part(view, "noSignalStatus")
        verify(status.mapToItem(view, 0, 0).y > title.mapToItem(view, 0, 0).y, "status below")
    }

    function test_placeholderOnlyInPreviewsWithoutSignal_data() {
        return [
            { tag: "preview", preview: true, running: true, shown: true },
            { tag: "preview not running", preview: true, running: false, shown: true },
            { tag: "output", preview: false, running: true, shown: false }
        ]
    }

    function test_placeholderOnlyInPreviewsWithoutSignal(row) {
        const view = createTemporaryObject(viewComponent, ground.contentItem,
                                           { input: 2, preview: row.preview,
                                             running: row.running, width: 160, height: 90 })
        compare(part(view, "noSignal").visible, row.shown)
        compare(part(view, "video").visible, row.running)
    }

    // The frames stop: the signal goes 1.0 to 1.5 s after the last one; an output keeps its last
    // frame, a preview covers it with the placeholder, which names the camera as written.
    function test_framesStop() {
        Settings.activeInputs = ["cam-a"]
        const size = { input: 1, width: 160, height: 90 }
        const output = createTemporaryObject(viewComponent, ground.contentItem, size)
        const preview = createTemporaryObject(viewComponent, ground.contentItem,
                                              Object.assign({ preview: true }, size))
        const idle = createTemporaryObject(viewComponent, ground.contentItem,
                                           Object.assign({ running: false }, size))
        verify(part(preview, "noSignal").visible)

        feeder.start()
        tryCompare(preview, "hasSignal", true)
        verify(output.hasSignal)
        verify(!part(preview, "noSignal").visible)
        const outputSink = part(output, "video").videoSink
        tryCompare(outputSink, "videoSize", Qt.size(64, 36))
        // A view that is not running takes no frames.
        compare(part(idle, "video").videoSink.videoSize.width, -1)

        // The last frame, then a deadline in the GUI thread's own timer queue 1.7 s on (1.5 s
        // and what the program's coarse 500 ms checks may each add): the check that finds the
        // signal gone is due before it, so it runs first however late the machine runs both.
        feeder.stop()
        let framesAfterStop = 0
        let lostAfter = -1
        let lostInTime = false
        const countFrame = () => ++framesAfterStop
        const sent = Date.now()
        verify(fixture.sendCameraFrame("cam-a", "#3070C0"))
        fixture.startDeadline(1700)
        const noteLoss = () => {
            if (!preview.hasSignal && lostAfter < 0) {
                lostAfter = Date.now() - sent
                lostInTime = !fixture.deadlinePassed()
            }
        }
        preview.hasSignalChanged.connect(noteLoss)
        outputSink.videoFrameChanged.connect(countFrame)
        tryVerify(() => lostAfter >= 0)
        outputSink.videoFrameChanged.disconnect(countFrame)
        preview.hasSignalChanged.disconnect(noteLoss)

        verify(lostAfter >= 999, "not before a second: lost " + lostAfter + " ms after the last frame")
        verify(lostInTime, "lost before the deadline, " + lostAfter + " ms after the last frame")
        verify(!output.hasSignal)
        verify(part(preview, "noSignal").visible)
        verify(!part(output, "noSignal").visible)
        compare(framesAfterStop, 0)
        compare(outputSink.videoSize, Qt.size(64, 36))
        compare(part(preview, "noSignalTitle").text, "Ingresso 1")
        compare(part(preview, "noSignalStatus").text, "Cam <i>A</i> · nessun segnale")
    }

    // Markup in a camera's name is not rendered: the status line is as wide as the plain text.
    function test_cameraNameIsPlainText() {
        Settings.activeInputs = ["cam-a"]
        const view = createTemporaryObject(viewComponent, ground.contentItem,
                                           { input: 1, preview: true, width: 1200, height: 300 })
        const status = part(view, "noSignalStatus")
        compare(status.text, "Cam <i>A</i> · nessun segnale")
        const metrics = createTemporaryQmlObject(
                  "import QtQuick; TextMetrics {}", testCase)
        metrics.font = status.font
        metrics.text = status.text
        fuzzyCompare(status.contentWidth, metrics.advanceWidth, 1)
    }
}
