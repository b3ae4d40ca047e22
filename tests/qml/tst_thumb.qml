import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

// The slide thumbnail: its size, its marks and how the pointer turns into its three signals.
PatientTestCase {
    id: testCase
    name: "Thumb"
    when: windowShown

    property Window ground: null

    Component {
        id: groundComponent
        Window {
            width: 600
            height: 400
            visible: true
            color: "white"
        }
    }

    Component {
        id: thumbComponent
        Thumb {
            x: 100
            y: 100
            width: 160
            content: ({ "testo": "Prima" })
        }
    }

    // Takes the presses that the thumbnail lets through.
    Component {
        id: underComponent
        MouseArea {
            property int presses: 0
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onPressed: presses++
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function initTestCase() {
        ground = groundComponent.createObject(testCase)
        verify(ground)
        waitForRendering(ground.contentItem)
    }

    function cleanupTestCase() {
        ground.destroy()
    }

    function make(properties) {
        const thumb = createTemporaryObject(thumbComponent, ground.contentItem, properties || {})
        verify(thumb)
        return thumb
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function part(thumb, name) {
        const item = findChild(thumb, name)
        verify(item, name)
        return item
    }

    function test_heightFollowsWidth() {
        const thumb = make({ width: 320 })
        compare(thumb.height, 180)
        thumb.width = 160
        compare(thumb.height, 90)
        // A height of its own wins; the picture fills it.
        thumb.height = 120
        compare(part(thumb, "thumbClip").height, 120)
    }

    function test_ring_data() {
        return [
            { tag: "live and selected", live: true, selected: true, width: 3, color: "live" },
            { tag: "live", live: true, selected: false, width: 3, color: "live" },
            { tag: "selected", live: false, selected: true, width: 2, color: "sel" },
            { tag: "neither", live: false, selected: false, width: 0, color: "sel" }
        ]
    }

    function test_ring(row) {
        const thumb = make({ isLive: row.live, selected: row.selected })
        const ring = part(thumb, "thumbRing")
        compare(ring.border.width, row.width)
        verify(Qt.colorEqual(ring.border.color, Tema[row.color]))
        compare(ring.radius, 11)
        // 4 px beyond the thumbnail on every side.
        const corner = ring.mapToItem(thumb, 0, 0)
        compare(corner.x, -4)
        compare(corner.y, -4)
        compare(ring.width, thumb.width + 8)
        compare(ring.height, thumb.height + 8)
    }

    function test_labelChip_data() {
        return [
            { tag: "none", label: "", shown: false },
            { tag: "one character", label: "R", shown: true },
            { tag: "group", label: "Strofa 2", shown: true }
        ]
    }

    function test_labelChip(row) {
        const thumb = make({ label: row.label })
        const chip = part(thumb, "thumbLabel")
        compare(chip.visible, row.shown)
        if (!row.shown)
            return
        const text = chip.children[0]
        compare(text.text, row.label)
        compare(chip.x, 6)
        compare(chip.y, 6)
        compare(chip.width, text.implicitWidth + 10)
        compare(chip.height, text.implicitHeight + 4)
        compare(text.font.pixelSize, 10)
        compare(text.font.weight, 700)
    }

    function test_ownStyleDot() {
        const thumb = make()
        const dot = part(thumb, "thumbDot")
        verify(!dot.visible)
        thumb.modified = true
        verify(dot.visible)
        compare(dot.x + dot.width, thumb.width - 7)
        compare(dot.y, 7)
        compare(dot.width, 8)
        verify(Qt.colorEqual(dot.color, Tema.acc))
    }

    // The dimming reaches the picture and the slide, not the marks drawn over them.
    function test_repeatDimsOnlyThePicture() {
        const thumb = make({ repeat: true, isLive: true, label: "R", modified: true })
        compare(part(thumb, "thumbClip").opacity, 0.72)
        compare(thumb.opacity, 1)
        for (const name of ["thumbRing", "thumbLabel", "thumbDot"])
            compare(part(thumb, name).opacity, 1, name)
        thumb.repeat = false
        compare(part(thumb, "thumbClip").opacity, 1)
    }

    function test_slideDrawnInMiniature() {
        const template = { "canvas": [1920, 1080], "elementi": [] }
        const thumb = make({ template: template })
        const slide = part(thumb, "thumbSlide")
        compare(slide.template, template)
        compare(slide.content.testo, "Prima")
        compare(slide.playMedia, false)
        compare(slide.onLight, Live.backgroundLight)
        compare(slide.width, thumb.width)
        compare(slide.height, thumb.height)
        // Nothing on air: the slide stands on the black of the clip.
        compare(Live.backgroundThumb, "")
        verify(!part(thumb, "thumbBackground").visible)
        verify(Qt.colorEqual(part(thumb, "thumbClip").color, "black"))
    }

    // The software renderer draws no mask; the slide must still show, not only the black clip.
    function test_slideShowsWithoutShaders() {
        const template = { "canvas": [1920, 1080], "elementi": [
            { "tipo": "rettangolo", "nome": "Fondo", "x": 0, "y": 0, "w": 1920, "h": 1080,
              "colore": "#FF0000" } ] }
        const thumb = make({ template: template, repeat: false })
        waitForRendering(thumb)
        const image = grabImage(thumb)
        verify(Qt.colorEqual(image.pixel(80, 45), "#FF0000"), "centre: " + image.pixel(80, 45))
    }

    // Presses and moves in the host's coordinates, so a thumbnail that moves keeps its pointer.
    function test_pointer_data() {
        return [
            { tag: "click", button: Qt.LeftButton, mods: Qt.NoModifier, move: 0,
              drag: false, clicks: 1, right: 0, finished: 0 },
            { tag: "click with Ctrl", button: Qt.LeftButton, mods: Qt.ControlModifier, move: 0,
              drag: false, clicks: 1, right: 0, finished: 0 },
            { tag: "click with Shift", button: Qt.LeftButton, mods: Qt.ShiftModifier, move: 0,
              drag: false, clicks: 1, right: 0, finished: 0 },
            { tag: "right click", button: Qt.RightButton, mods: Qt.NoModifier, move: 0,
              drag: false, clicks: 0, right: 1, finished: 0 },
            { tag: "right click with Ctrl", button: Qt.RightButton, mods: Qt.ControlModifier,
              move: 0, drag: false, clicks: 0, right: 1, finished: 0 },
            { tag: "right click with Shift", button: Qt.RightButton, mods: Qt.ShiftModifier,
              move: 0, drag: false, clicks: 0, right: 1, finished: 0 },
            { tag: "8 px with a target", button: Qt.LeftButton, mods: Qt.NoModifier, move: 8,
              drag: true, clicks: 1, right: 0, finished: 0 },
            { tag: "9 px with a target", button: Qt.LeftButton, mods: Qt.NoModifier, move: 9,
              drag: true, clicks: 0, right: 0, finished: 1 },
            { tag: "30 px without a target", button: Qt.LeftButton, mods: Qt.NoModifier, move: 30,
              drag: false, clicks: 1, right: 0, finished: 0 },
            { tag: "middle button", button: Qt.MiddleButton, mods: Qt.NoModifier, move: 0,
              drag: false, clicks: 0, right: 0, finished: 0 }
        ]
    }

    function test_pointer(row) {
        const under = createTemporaryObject(underComponent, ground.contentItem)
        const thumb = make()
        if (row.drag)
            thumb.dragTarget = thumb
        const clicks = spy(thumb, "clicked")
        const rights = spy(thumb, "rightClicked")
        const finished = spy(thumb, "dragFinished")
        let draggingAtFinish = null
        thumb.dragFinished.connect(() => draggingAtFinish = thumb.dragging)

        const x = 180, y = 140
        mousePress(ground.contentItem, x, y, row.button, row.mods)
        if (row.move > 0) {
            // In steps, as a hand moves: the drag starts on the step past the threshold.
            for (let dx = 1; dx <= row.move; ++dx)
                mouseMove(ground.contentItem, x + dx, y, -1, row.button)
        }
        compare(thumb.dragging, row.finished > 0)
        mouseRelease(ground.contentItem, x + row.move, y, row.button, row.mods)

        compare(clicks.count, row.clicks)
        compare(rights.count, row.right)
        compare(finished.count, row.finished)
        if (row.clicks > 0)
            compare(clicks.signalArguments[0][0], row.mods)
        if (row.finished > 0) {
            compare(draggingAtFinish, true)
            // The target followed the pointer the whole way, from the press on.
            compare(thumb.x, 100 + row.move)
            compare(thumb.y, 100)
        }
        compare(thumb.dragging, false)
        // Only the middle button reaches what lies beneath.
        compare(under.presses, row.button === Qt.MiddleButton ? 1 : 0)
    }

    function test_eightPixelsDiagonallyIsStillAClick() {
        const thumb = make({ dragTarget: null })
        thumb.dragTarget = thumb
        const clicks = spy(thumb, "clicked")
        mousePress(ground.contentItem, 180, 140)
        for (let d = 1; d <= 8; ++d)
            mouseMove(ground.contentItem, 180 + d, 140 + d, -1, Qt.LeftButton)
        mouseRelease(ground.contentItem, 188, 148)
        compare(clicks.count, 1)
        compare(thumb.x, 100)
    }

    // No double-click action: each half of a double click is a click of its own.
    function test_doubleClickIsTwoClicks() {
        const thumb = make()
        const clicks = spy(thumb, "clicked")
        mouseDoubleClickSequence(thumb, 40, 40)
        compare(clicks.count, 2)
    }
}
