import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The canvas editor's surface driven by the mouse: the frame, the preview grounds, clicks, area
// selections, moves with their guides, corners, the rotation handle, polygon points and the
// writing of a text on the canvas with its format bar. Points are canvas units, mapped to the
// window through the canvas item as the operator's pointer would be.
PatientTestCase {
    id: testCase
    name: "CanvasSurface"
    when: windowShown

    // 1590 × 800 leaves a canvas area of 1008 × 800: a frame of 960 × 540, half a pixel a unit.
    Window {
        id: ground
        width: 1590
        height: 800
        visible: true
    }

    Component {
        id: ownerComponent
        FocusScope {
            id: owner
            anchors.fill: parent
            focus: true
            property alias editor: editor
            property var lists: []
            property string mode: "nessuno"
            property var passed: []

            Keys.onPressed: event => { owner.passed = owner.passed.concat([event.key]) }

            CanvasEditor {
                id: editor
                anchors.fill: parent
                previewMode: owner.mode
                onEdited: list => {
                    owner.lists = owner.lists.concat([list])
                    editor.elements = list
                }
            }
        }
    }

    Component {
        id: popupComponent
        Popup {
            id: popup
            property alias editor: editor
            parent: ground.contentItem
            width: ground.width
            height: ground.height
            modal: true
            focus: true
            closePolicy: Popup.CloseOnEscape
            padding: 0

            CanvasEditor {
                id: editor
                anchors.fill: parent
                onEdited: list => { editor.elements = list }
            }
        }
    }

    property var owner: null
    property var editor: null

    function init() {
        ground.requestActivate()
        tryCompare(ground, "active", true)
        owner = createTemporaryObject(ownerComponent, ground.contentItem)
        verify(owner)
        editor = owner.editor
        tryVerify(() => editor.canvasScale > 0.49 && editor.canvasScale < 0.51)
    }

    function start(elements, sel) {
        editor.elements = elements
        editor.sel = sel || []
        editor.resetHistory()
        owner.lists = []
    }

    function emitted() {
        return owner.lists.length
    }

    function rect(x, y, w, h, more) {
        return Object.assign({ tipo: "rettangolo", x: x, y: y, w: w, h: h }, more || {})
    }

    function text(contenuto, more) {
        return Object.assign({ tipo: "testo", x: 400, y: 300, w: 800, h: 200,
                               contenuto: contenuto }, more || {})
    }

    function find(name) {
        const item = findChild(editor, name)
        verify(item, name)
        return item
    }

    function cv() {
        return find("cv")
    }

    // A canvas point in window pixels.
    function onWindow(x, y) {
        return cv().mapToItem(null, x, y)
    }

    // Press, moves and release through the fixture, so modifiers travel with every move.
    function dragWith(modifiers, from, to, steps, during) {
        const a = onWindow(from.x, from.y)
        const b = onWindow(to.x, to.y)
        // The pointer comes to the press point first, as a hand's does.
        fixture.mouseEvent(ground, 4, Qt.NoButton, modifiers, a.x, a.y)
        fixture.mouseEvent(ground, 0, Qt.LeftButton, modifiers, a.x, a.y)
        for (let i = 1; i <= steps; ++i)
            fixture.mouseEvent(ground, 4, Qt.LeftButton, modifiers, a.x + (b.x - a.x) * i / steps,
                               a.y + (b.y - a.y) * i / steps)
        if (during)
            during()
        fixture.mouseEvent(ground, 1, Qt.LeftButton, modifiers, b.x, b.y)
    }

    function drag(from, to, during) {
        dragWith(Qt.NoModifier, from, to, 5, during)
    }

    function key(k, modifiers) {
        fixture.keyClick(ground, k, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function visibleChildren(name) {
        const found = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name && child.visible)
                    found.push(child)
                walk(child)
            }
        }
        walk(editor)
        return found
    }

    // ---- the frame and the grounds

    function test_frameSize_data() {
        return [
            { tag: "1000 × 600", w: 1000, h: 600, fw: 881.78, fh: 496, s: 0.459 },
            { tag: "1000 × 800", w: 1000, h: 800, fw: 952, fh: 535.5, s: 0.496 }
        ]
    }

    function test_frameSize(row) {
        editor.anchors.fill = undefined
        editor.width = row.w + 252 + 330
        editor.height = row.h
        const area = find("canvasArea")
        compare(area.width, row.w)
        const frame = find("frame")
        fuzzyCompare(frame.width, row.fw, 0.05)
        fuzzyCompare(frame.height, row.fh, 0.05)
        fuzzyCompare(editor.canvasScale, row.s, 0.001)
        // Centred, 14 px down.
        fuzzyCompare(frame.x + frame.width / 2, area.width / 2, 0.51)
        fuzzyCompare(frame.y + frame.height / 2, area.height / 2 + 14, 0.51)
        fuzzyCompare(cv().width * cv().scale, frame.width, 0.01)
    }

    function test_previewGrounds() {
        const checker = find("checker")
        const plain = find("plainGround")
        verify(checker.visible)
        verify(!findChild(editor, "preview_sfondo"), "no background picture, no button")
        mouseClick(find("preview_chiaro"))
        compare(editor.previewMode, "chiaro")
        verify(editor.previewLight)
        verify(!checker.visible)
        compare(plain.color, Qt.color("#F4F3F2"))
        // The operator chose: the owner's value no longer changes it.
        owner.mode = "nero"
        compare(editor.previewMode, "chiaro")
        mouseClick(find("preview_nero"))
        compare(plain.color, Qt.color("black"))
        verify(!editor.previewLight)

        editor.background = fixture.writePicture("sfondo.png", 64, 36)
        const picked = find("preview_sfondo")
        mouseClick(picked)
        compare(editor.previewMode, "sfondo")
        verify(find("backgroundPicture").visible)
        editor.onLight = true
        verify(editor.previewLight)
        // Without a picture the frame is black.
        editor.background = ""
        verify(!findChild(editor, "preview_sfondo"))
        compare(plain.color, Qt.color("black"))
        verify(plain.visible)
    }

    function test_elementsDrawnWithTheirOpacity() {
        start([rect(100, 100, 300, 300, { opacita: 0.6 }), text("Ciao")], [])
        const drawn = find("drawnElements")
        compare(drawn.count, 2)
        compare(drawn.itemAt(0).opacity, 0.6)
        compare(drawn.itemAt(1).opacity, 1)
        // A new list re-binds the items already made, and only where a map changed.
        const before = drawn.itemAt(0)
        untouched.target = drawn.itemAt(1)
        untouched.clear()
        editor.setEl(0, "x", 120)
        compare(drawn.itemAt(0), before)
        compare(before.x, 120)
        compare(untouched.count, 0)
        editor.setEl(1, "x", 10)
        compare(untouched.count, 1)
        compare(drawn.itemAt(1).x, 10)
    }

    SignalSpy {
        id: untouched
        signalName: "elementChanged"
    }

    // ---- clicks and areas

    function test_clickChoosesWithoutEmitting() {
        start([rect(100, 100, 300, 300), rect(600, 100, 300, 300)], [])
        mousePress(cv(), 200, 200)
        mouseMove(cv(), 200.4, 200, -1, Qt.LeftButton)
        mouseRelease(cv(), 200.4, 200)
        compare(editor.sel, [0])
        compare(emitted(), 0)
        compare(editor.undoStack.length, 0)
        verify(editor.activeFocus)

        // Shift toggles and nothing moves.
        mousePress(cv(), 700, 200, Qt.LeftButton, Qt.ShiftModifier)
        mouseMove(cv(), 800, 300, -1, Qt.LeftButton)
        mouseRelease(cv(), 800, 300, Qt.LeftButton, Qt.ShiftModifier)
        compare(editor.sel, [0, 1])
        mouseClick(cv(), 200, 200, Qt.LeftButton, Qt.ShiftModifier)
        compare(editor.sel, [1])
        compare(emitted(), 0)
    }

    function test_pressOnEmptyStartsArea() {
        start([rect(100, 100, 300, 300), rect(600, 100, 300, 300)], [0])
        drag(Qt.point(50, 50), Qt.point(700, 150), () => {
            verify(editor.marquee !== null)
            verify(find("marquee").visible)
            compare(editor.sel, [0, 1])
        })
        compare(editor.marquee, null)
        compare(editor.sel, [0, 1])
        compare(emitted(), 0)
        // A click round the frame empties the selection; a drag from there chooses again.
        const area = find("canvasArea")
        mouseClick(area, 5, area.height - 5)
        compare(editor.sel, [])
        drag(Qt.point(-20, -20), Qt.point(150, 150))
        compare(editor.sel, [0])
    }

    function test_rightPressKeepsTheSelectionItLiesIn() {
        start([rect(100, 100, 300, 300), rect(600, 100, 300, 300)], [0, 1])
        mouseClick(cv(), 700, 200, Qt.RightButton)
        compare(editor.sel, [0, 1])
        mouseClick(cv(), 1500, 900, Qt.RightButton)
        compare(editor.sel, [])
        mouseClick(cv(), 700, 200, Qt.RightButton)
        compare(editor.sel, [1])
    }

    // ---- moving

    function test_dragSnapsToTheCentre() {
        start([rect(700, 100, 200, 100), rect(100, 700, 100, 100)], [])
        let guides = 0
        // Centre from 800 to about 948: at half a pixel a unit the 8-pixel tolerance is 16 units,
        // so it snaps to 960 and the guide shows.
        compare(editor.canvasScale, 0.5)
        drag(Qt.point(800, 150), Qt.point(948, 400), () => {
            guides = visibleChildren("guideX").length
            compare(editor.guides.x, [960])
        })
        compare(guides, 1)
        compare(editor.elements[0].x, 860)
        compare(editor.guides, { x: [], y: [] })
        compare(editor.undoStack.length, 1)
        verify(emitted() >= 2)
        editor.undo()
        compare(editor.elements[0].x, 700)
        compare(editor.elements[0].y, 100)
    }

    function test_altDragMovesFreely() {
        start([rect(700, 100, 200, 100)], [])
        let guides = -1
        dragWith(Qt.AltModifier, Qt.point(800, 150), Qt.point(954, 400), 6, () => {
            guides = visibleChildren("guideX").length + visibleChildren("guideY").length
        })
        compare(guides, 0)
        const x = editor.elements[0].x
        verify(Math.abs(x - 854) <= 2, "moved freely to " + x)
        verify(x !== 860)
        compare(editor.undoStack.length, 1)
    }

    function test_lockedSelectionStays() {
        start([rect(100, 100, 300, 300), rect(600, 100, 300, 300, { bloccato: true })], [0, 1])
        const outline = find("selRect").children[0]
        compare(outline.border.color, Tema.warn)
        compare(visibleChildren("corner0").length, 0)
        drag(Qt.point(200, 200), Qt.point(400, 400))
        compare(emitted(), 0)
        compare(editor.elements[0].x, 100)
        editor.sel = [0]
        compare(outline.border.color, Tema.sel)
        compare(visibleChildren("corner0").length, 1)
    }

    // ---- corners

    function corner(i) {
        const handle = find("corner" + i)
        return handle.mapToItem(cv(), handle.width / 2, handle.height / 2)
    }

    function test_cornerWithAlt() {
        start([rect(200, 200, 100, 100)], [0])
        const c = corner(0)
        fuzzyCompare(c.x, 200, 0.01)
        dragWith(Qt.AltModifier, c, Qt.point(c.x + 95, c.y + 95), 4)
        const e = editor.elements[0]
        compare([e.x, e.y, e.w, e.h], [290, 290, 10, 10])
        compare(editor.undoStack.length, 1)
    }

    function test_cornerWithShiftKeepsProportions() {
        start([rect(200, 200, 200, 100), rect(1000, 600, 100, 100)], [0])
        const c = corner(3)
        let guides = -1
        dragWith(Qt.ShiftModifier, c, Qt.point(c.x + 200, c.y + 20), 4, () => {
            guides = visibleChildren("guideX").length + visibleChildren("guideY").length
        })
        compare(guides, 0)
        const e = editor.elements[0]
        compare([e.x, e.y], [200, 200])
        verify(Math.abs(e.w - 2 * e.h) <= 2, e.w + " × " + e.h)
        verify(Math.abs(e.w - 400) <= 4, "w " + e.w)
    }

    function test_cornerSnapsItsEdge() {
        start([rect(200, 200, 200, 100)], [0])
        const c = corner(3)
        // The right edge lands near the centre line.
        drag(c, Qt.point(955, c.y + 30), () => compare(editor.guides.x, [960]))
        compare(editor.elements[0].w, 760)
        compare(editor.elements[0].x, 200)
    }

    // The canvas point of a corner of a turned element (sx, sy: -0.5 or 0.5).
    function turnedCorner(e, sx, sy) {
        const r = e.rotazione * Math.PI / 180
        const cx = e.x + e.w / 2, cy = e.y + e.h / 2
        return Qt.point(cx + sx * e.w * Math.cos(r) - sy * e.h * Math.sin(r),
                        cy + sx * e.w * Math.sin(r) + sy * e.h * Math.cos(r))
    }

    function test_turnedCornerKeepsTheOppositeCorner() {
        start([rect(600, 300, 400, 200, { rotazione: 30 })], [0])
        const fixed = turnedCorner(editor.elements[0], -0.5, -0.5)
        const c = corner(3)
        const grabbed = turnedCorner(editor.elements[0], 0.5, 0.5)
        fuzzyCompare(c.x, grabbed.x, 0.5)
        fuzzyCompare(c.y, grabbed.y, 0.5)
        drag(c, Qt.point(c.x + 120, c.y + 40))
        const e = editor.elements[0]
        compare(e.rotazione, 30)
        verify(e.w > 400, "wider: " + e.w)
        const after = turnedCorner(e, -0.5, -0.5)
        verify(Math.abs(after.x - fixed.x) <= 1.5 && Math.abs(after.y - fixed.y) <= 1.5,
               "opposite corner " + after + " was " + fixed)
        compare(editor.guides, { x: [], y: [] })
    }

    // ---- rotation

    function rotHandle() {
        const handle = find("rotHandle")
        return handle.mapToItem(cv(), handle.width / 2, handle.height / 2)
    }

    function test_rotationHandle() {
        start([rect(800, 400, 200, 200)], [0])
        verify(find("rotHandle").visible)
        const h = rotHandle()
        fuzzyCompare(h.x, 900, 0.5)
        fuzzyCompare(h.y, 400 - 68, 0.5)
        // Straight left of the centre (900, 500).
        drag(h, Qt.point(600, 500))
        compare(editor.elements[0].rotazione, -90)
        compare(editor.undoStack.length, 1)

        // With Shift, 52° clockwise from straight up.
        editor.setEl(0, "rotazione", undefined)
        const r = 52 * Math.PI / 180
        const h2 = rotHandle()
        dragWith(Qt.ShiftModifier, h2, Qt.point(900 + 300 * Math.sin(r), 500 - 300 * Math.cos(r)), 4)
        compare(editor.elements[0].rotazione, 45)
    }

    // At the top edge the handle lies outside the frame, which clips the pointer too.
    function test_rotationHandleClippedAtTheTop() {
        start([rect(800, 10, 200, 200)], [0])
        const h = rotHandle()
        verify(h.y < 0)
        drag(h, Qt.point(600, h.y))
        verify(!("rotazione" in editor.elements[0]))
        compare(editor.undoStack.length, 0)
        compare(editor.sel, [], "the press fell on the area round the canvas")
    }

    function test_rotationHandleAbsent_data() {
        return [
            { tag: "polygon", elements: [{ tipo: "poligono", punti: [[0, 0], [300, 0], [150, 200]] }],
              sel: [0] },
            { tag: "locked", elements: [rect(100, 300, 200, 200, { bloccato: true })], sel: [0] },
            { tag: "several", elements: [rect(100, 300, 200, 200), rect(500, 300, 100, 100)],
              sel: [0, 1] },
            { tag: "writing", elements: [text("Ciao")], sel: [0], write: true }
        ]
    }

    function test_rotationHandleAbsent(row) {
        start(row.elements, row.sel)
        if (row.write) {
            verify(find("rotHandle").visible)
            editor.allowPlaceholders = false
            editor.beginTextEdit(0)
        }
        verify(!find("rotHandle").visible)
    }

    function test_vertexDragMovesOnePoint() {
        start([{ tipo: "poligono", punti: [[100, 100], [500, 120], [300, 400]] },
               rect(900, 100, 100, 100)], [0])
        const dot = find("vertex1")
        const p = dot.mapToItem(cv(), dot.width / 2, dot.height / 2)
        fuzzyCompare(p.x, 500, 0.5)
        // Near the other rectangle's left edge: a point never snaps.
        drag(p, Qt.point(895, 203))
        const pts = editor.elements[0].punti
        compare(pts[0], [100, 100])
        compare(pts[2], [300, 400])
        verify(Math.abs(pts[1][0] - 895) <= 2 && Math.abs(pts[1][1] - 203) <= 2, pts[1])
        verify(Number.isInteger(pts[1][0]) && Number.isInteger(pts[1][1]))
        compare(editor.undoStack.length, 1)
    }

    // ---- writing

    function writeOn(contenuto, more) {
        editor.allowPlaceholders = false
        start([text(contenuto, more)], [])
        mouseDoubleClickSequence(cv(), 800, 400)
        compare(editor.editing, 0)
        return find("inlineEdit")
    }

    function test_doubleClickOpensTheField() {
        const field = writeOn("Grazia infinita", { opacita: 0.6, colore: "#F2C14E", max: 90 })
        verify(field.activeFocus)
        compare(field.selectionStart, 0)
        compare(field.selectionEnd, field.length)
        compare(find("drawnElements").itemAt(0).opacity, 0)
        verify(find("formatBar").visible)
        verify(!find("canvasBar").visible)
        compare(field.color, Qt.color("#F2C14E"))
        compare(field.font.pixelSize, 90)
        const box = field.mapToItem(cv(), 0, 0)
        compare([box.x, box.y, field.width], [400, 300, 800])
        compare(find("formatLabel").text, "PARTE SCELTA")
        field.select(3, 3)
        compare(find("formatLabel").text, "SELEZIONA UNA PARTE")
        verify(!find("weight700").enabled)
        compare(find("doneWriting").ToolTip.text,
                "Conferma il testo (anche clic fuori, Esc o Ctrl+Invio)")

        key(Qt.Key_Escape)
        compare(editor.editing, -1)
        compare(find("drawnElements").itemAt(0).opacity, 0.6)
        verify(editor.activeFocus)
        compare(editor.sel, [0])
        key(Qt.Key_Escape)
        compare(editor.sel, [])
    }

    function test_formatBarKeepsTheSelection() {
        const field = writeOn("Grazia infinita")
        field.select(0, 6)
        const bold = find("weight700")
        mouseClick(bold)
        verify(field.activeFocus)
        compare(field.selectionStart, 0)
        compare(field.selectionEnd, 6)
        verify(bold.on)
        mouseClick(find("colourDot3"))
        compare(editor.inlineFmt.colore, "#f2c14e")
        compare(find("colourDot3").border.width, 2)
        verify(field.activeFocus)
        compare(emitted(), 0)
        mouseClick(find("doneWriting"))
        compare(editor.editing, -1)
        verify(editor.activeFocus)
        compare(editor.elements[0].ricco,
                '<span style="font-weight:700;color:#f2c14e">Grazia</span> infinita')
    }

    function test_clearRemovesTheFormat() {
        const markup = '<span style="font-weight:900">Grazia</span> infinita'
        const field = writeOn("Grazia infinita", { ricco: markup, riccoTesto: "Grazia infinita" })
        field.select(0, 6)
        compare(editor.inlineFmt.peso, 900)
        mouseClick(find("clearFormat"))
        compare(editor.inlineFmt, {})
        key(Qt.Key_Return, Qt.ControlModifier)
        compare(editor.editing, -1)
        verify(!("ricco" in editor.elements[0]))
        compare(editor.elements[0].contenuto, "Grazia infinita")
    }

    function test_writingEnds_data() {
        return [
            { tag: "Escape", end: () => key(Qt.Key_Escape) },
            { tag: "Ctrl+Return", end: () => key(Qt.Key_Return, Qt.ControlModifier) },
            { tag: "Ctrl+Enter", end: () => key(Qt.Key_Enter, Qt.ControlModifier) },
            { tag: "Fatto", end: () => mouseClick(find("doneWriting")) },
            { tag: "click elsewhere", end: () => mouseClick(cv(), 100, 900) }
        ]
    }

    function test_writingEnds(row) {
        const field = writeOn("Vecchio")
        key(Qt.Key_N)
        key(Qt.Key_Return)
        key(Qt.Key_O)
        compare(RichText.plain(field.textDocument), "n\no")
        row.end()
        compare(editor.editing, -1)
        compare(editor.elements[0].contenuto, "n\no")
        compare(editor.undoStack.length, 1)
        verify(!find("formatBar").visible)
        verify(find("canvasBar").visible)
    }

    // The slide editor closes on Escape; the canvas takes the Escapes it uses first.
    function test_escapeStaysWithTheCanvas() {
        const popup = createTemporaryObject(popupComponent, ground.contentItem)
        popup.open()
        tryCompare(popup, "opened", true)
        const e = popup.editor
        e.allowPlaceholders = false
        e.elements = [text("Pace")]
        e.forceActiveFocus()
        e.beginTextEdit(0)
        key(Qt.Key_Escape)
        compare(e.editing, -1)
        verify(popup.visible)
        key(Qt.Key_Escape)
        compare(e.sel, [])
        verify(popup.visible)
        key(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
    }

    // ---- bad input

    function test_badInputIsDrawnOrSkipped() {
        failOnWarning(/.*/)
        const odd = [rect("abc", "12", "x", null, { rotazione: "molto", opacita: "mezza" }),
                     { tipo: "poligono", punti: [[500, 500]] },
                     text("a".repeat(10000), { max: "grande", peso: "forte" }),
                     rect(300, 300, 0, 0), { tipo: 7, nome: 12 }]
        start(odd, [])
        compare(find("drawnElements").count, 5)
        compare(find("layerList").count, 5)
        // Chosen from the list and deleted.
        for (let i = 4; i >= 0; --i) {
            const row = findChild(editor, "layerRow" + i)
            verify(row, "row " + i)
            mouseClick(row, 60, 10)
            compare(editor.sel, [i])
            verify(find("selRect").visible)
            key(Qt.Key_Delete)
        }
        compare(editor.elements, [])
        editor.allowPlaceholders = false
        editor.elements = odd
        editor.beginTextEdit(2)
        compare(editor.editing, 2)
        key(Qt.Key_Escape)
        // No warning while the next frames draw what is left is the check.
        wait(50)
    }
}
