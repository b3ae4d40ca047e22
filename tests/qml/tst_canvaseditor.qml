import QtQuick
import QtTest
import Quorvella

// The canvas editor's element list: history, selection, groups and locks, snapping, moving,
// scaling, rotation, duplication, its keys and the writing of a text on the canvas, each driven
// through an owner that writes every emitted list back, as the slide and template editors do.
PatientTestCase {
    id: testCase
    name: "CanvasEditor"
    when: windowShown

    // A test case is never shown: the editor goes into a window, where focus means something.
    Window {
        id: ground
        width: 960
        height: 540
        visible: true
    }

    Component {
        id: ownerComponent
        FocusScope {
            id: owner
            anchors.fill: parent
            focus: true
            property alias editor: editor
            // Every emitted list with the selection the owner saw when it arrived.
            property var lists: []
            property var selections: []
            // Keys the editor let through, beside the modifiers pressed on their own.
            property var passed: []

            Keys.onPressed: event => {
                if ([Qt.Key_Control, Qt.Key_Shift, Qt.Key_Meta, Qt.Key_Alt].indexOf(event.key) < 0)
                    owner.passed = owner.passed.concat([event.key])
            }

            CanvasEditor {
                id: editor
                anchors.fill: parent
                keysActive: false
                onEdited: list => {
                    owner.lists = owner.lists.concat([list])
                    owner.selections = owner.selections.concat([editor.sel.slice()])
                    editor.elements = list
                }
            }

            // Where a menu would leave the focus.
            TextInput {
                id: elsewhere
                objectName: "elsewhere"
                width: 10
                height: 10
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
    }

    function start(elements, sel) {
        editor.elements = elements
        editor.sel = sel || []
    }

    function emitted() {
        return owner.lists.length
    }

    function rect(x, y, w, h, more) {
        return Object.assign({ tipo: "rettangolo", x: x, y: y, w: w, h: h }, more || {})
    }

    function text(contenuto, more) {
        return Object.assign({ tipo: "testo", x: 100, y: 100, w: 800, h: 200,
                               contenuto: contenuto }, more || {})
    }

    function plain(value) {
        return JSON.parse(JSON.stringify(value))
    }

    function key(k, modifiers) {
        fixture.keyClick(ground, k, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    // ---- rotation

    function test_rotateTo_data() {
        return [
            { tag: "47.4", deg: 47.4, fine: false, stored: 47 },
            { tag: "268", deg: 268, fine: false, stored: -90 },
            { tag: "2 is no rotation", deg: 2, fine: false, stored: undefined },
            { tag: "181", deg: 181, fine: false, stored: 180 },
            { tag: "94", deg: 94, fine: false, stored: 94 },
            { tag: "93", deg: 93, fine: false, stored: 90 },
            { tag: "-180", deg: -180, fine: false, stored: 180 },
            { tag: "-91.5 rounds up", deg: -91.5, fine: false, stored: -90 },
            { tag: "fine 52", deg: 52, fine: true, stored: 45 },
            { tag: "fine -180", deg: -180, fine: true, stored: 180 },
            { tag: "fine -173", deg: -173, fine: true, stored: 180 },
            { tag: "fine -172", deg: -172, fine: true, stored: -165 },
            { tag: "fine 7", deg: 7, fine: true, stored: undefined }
        ]
    }

    function test_rotateTo(row) {
        start([rect(0, 0, 100, 100, { rotazione: 30 })], [0])
        editor.rotateTo(row.deg, row.fine)
        compare(emitted(), 1)
        compare(editor.elements[0].rotazione, row.stored)
        compare("rotazione" in editor.elements[0], row.stored !== undefined)
        compare(editor.selRotation, row.stored === undefined ? 0 : row.stored)
    }

    function test_rotationNeedsOneNonPolygon() {
        start([rect(0, 0, 100, 100, { rotazione: 30 }),
               { tipo: "poligono", punti: [[0, 0], [10, 0], [5, 5]], rotazione: 20 },
               rect(0, 0, 100, 100, { bloccato: true, rotazione: 15 })], [0])
        compare(editor.canRotate, true)
        compare(editor.selRotation, 30)
        editor.sel = [1]
        compare(editor.canRotate, false)
        compare(editor.selRotation, 0)
        editor.sel = [2]
        compare(editor.canRotate, false)
        compare(editor.firstLocked, true)
        compare(editor.selRotation, 15)
        editor.sel = [0, 2]
        compare(editor.first, null)
        compare(editor.canRotate, false)
        compare(editor.selLocked, true)
        compare(editor.selRotation, 0)
    }

    // ---- history

    function test_historyKeepsTwoHundredSteps() {
        start([rect(0, 0, 100, 100)], [0])
        for (let i = 1; i <= 201; ++i)
            editor.setEl(0, "x", i)
        compare(editor.undoStack.length, 200)
        compare(editor.redoStack.length, 0)
        // The oldest step went: the first left holds the list after the first commit.
        compare(editor.undoStack[0][0].x, 1)

        editor.undo()
        editor.undo()
        compare(editor.elements[0].x, 199)
        compare(editor.redoStack.length, 2)
        compare(editor.undoStack.length + editor.redoStack.length, 200)
        editor.redo()
        compare(editor.elements[0].x, 200)
        editor.setEl(0, "y", 5)
        compare(editor.redoStack.length, 0)
        compare(editor.undoStack.length, 200)
    }

    function test_historyHoldsDeepCopies() {
        start([rect(0, 0, 100, 100, { punti: [[1, 2]] })], [0])
        editor.setEl(0, "x", 10)
        // A stored step is plain data of its own, not the maps the owner holds.
        verify(editor.undoStack[0][0] !== owner.lists[0][0])
        compare(plain(editor.undoStack[0]), [rect(0, 0, 100, 100, { punti: [[1, 2]] })])
        editor.undo()
        compare(editor.elements[0].x, 0)
        compare(owner.lists.length, 2)
    }

    function test_gestureIsOneStep() {
        const before = [rect(100, 100, 200, 100), rect(600, 300, 50, 50)]
        start(before, [0])
        const copies = { 0: editor.clone(before[0]) }
        const box0 = editor.selBox()
        editor.beginGesture()
        verify(editor.gesture)
        for (let i = 1; i <= 50; ++i)
            editor.applyTransform(copies, box0, { x: box0.x + i, y: box0.y + 2 * i,
                                                  w: box0.w, h: box0.h })
        editor.endGesture()
        compare(emitted(), 50)
        compare(editor.undoStack.length, 1)
        compare(editor.elements[0].x, 150)
        compare(editor.elements[0].y, 200)
        // Every step started from the copies: the last one is exact.
        compare(editor.elements[0].w, 200)
        editor.undo()
        compare(plain(editor.elements), before)
        compare(editor.gesture, false)
        compare(editor.guides, { x: [], y: [] })
    }

    function test_undoTrimsSelectionBeforeEmitting() {
        start([rect(0, 0, 10, 10), rect(20, 0, 10, 10), rect(40, 0, 10, 10)], [])
        editor.add(rect(60, 0, 10, 10))
        editor.add(rect(80, 0, 10, 10))
        editor.sel = [4, 1, 3, 2]
        editor.undo()
        editor.undo()
        compare(editor.elements.length, 3)
        compare(owner.selections[owner.selections.length - 1], [1, 2])
        compare(editor.sel, [1, 2])
        // Redo brings the elements back, not the selection.
        editor.redo()
        compare(editor.elements.length, 4)
        compare(editor.sel, [1, 2])
    }

    function test_elementsFromOwnerTrimSelection() {
        start([rect(0, 0, 10, 10), rect(20, 0, 10, 10), rect(40, 0, 10, 10)], [2, 0, 1])
        editor.elements = [rect(0, 0, 10, 10)]
        compare(editor.sel, [0])
        compare(emitted(), 0)
    }

    function test_resetHistory() {
        start([rect(0, 0, 10, 10)], [0])
        editor.setEl(0, "x", 5)
        editor.undo()
        editor.beginGesture()
        editor.resetHistory()
        compare(editor.undoStack, [])
        compare(editor.redoStack, [])
        compare(editor.gesture, false)
        editor.undo()
        editor.redo()
        compare(emitted(), 2)
    }

    // ---- editing the list

    function test_setElAndSetMany() {
        const untouched = rect(500, 0, 10, 10)
        start([rect(0, 0, 10, 10, { nome: "A", colore: "#FF0000" }), untouched], [0])
        editor.setEl(0, "colore", "")
        verify(!("colore" in editor.elements[0]))
        editor.setEl(0, "nome", undefined)
        verify(!("nome" in editor.elements[0]))
        editor.setEl(0, "opacita", 0)
        compare(editor.elements[0].opacita, 0)
        // An unchanged element stays the same map.
        verify(editor.elements[1] === untouched)
        editor.setMany({ 0: { x: 7 }, 1: { y: 8, nascosto: false }, 9: { x: 1 } })
        compare(editor.elements[0].x, 7)
        compare(editor.elements[0].opacita, 0)
        compare(editor.elements[1].y, 8)
        compare(editor.elements.length, 2)
        compare(editor.undoStack.length, 4)
        // Nothing listed that exists: nothing happens.
        editor.setEl(5, "x", 1)
        editor.setMany({ 5: { x: 1 } })
        compare(emitted(), 4)
    }

    function test_addAndRemove() {
        start([rect(0, 0, 10, 10), rect(20, 0, 10, 10, { bloccato: true })], [0])
        editor.add(rect(40, 0, 10, 10))
        compare(editor.elements.length, 3)
        compare(editor.sel, [2])
        editor.sel = [1, 2]
        editor.removeSelected()
        compare(editor.elements.length, 3, "a locked element in the selection keeps them all")
        editor.sel = [2, 0]
        editor.removeSelected()
        compare(plain(editor.elements), [rect(20, 0, 10, 10, { bloccato: true })])
        compare(editor.sel, [])
        compare(emitted(), 2)
    }

    function test_layers_data() {
        return [
            { tag: "one step forward", sel: [0], call: e => e.moveLayer(1), order: "BAC",
              after: [1] },
            { tag: "one step back", sel: [2], call: e => e.moveLayer(-1), order: "ACB",
              after: [1] },
            { tag: "front-most goes no further", sel: [2], call: e => e.moveLayer(1),
              order: null, after: [2] },
            { tag: "back-most goes no further", sel: [0], call: e => e.moveLayer(-1),
              order: null, after: [0] },
            { tag: "to the front", sel: [0], call: e => e.toEdge(true), order: "BCA", after: [2] },
            { tag: "to the back", sel: [2], call: e => e.toEdge(false), order: "CAB", after: [0] },
            { tag: "two selected", sel: [0, 1], call: e => e.toEdge(true), order: null,
              after: [0, 1] },
            { tag: "nothing selected", sel: [], call: e => e.moveLayer(1), order: null,
              after: [] }
        ]
    }

    function test_layers(row) {
        start([rect(0, 0, 1, 1, { nome: "A" }), rect(0, 0, 1, 1, { nome: "B" }),
               rect(0, 0, 1, 1, { nome: "C" })], row.sel)
        row.call(editor)
        compare(emitted(), row.order === null ? 0 : 1)
        compare(editor.elements.map(e => e.nome).join(""), row.order === null ? "ABC" : row.order)
        compare(editor.sel, row.after)
    }

    function test_lockedLayerStays() {
        start([rect(0, 0, 1, 1, { nome: "A" }), rect(0, 0, 1, 1, { nome: "B", bloccato: true })],
              [1])
        editor.toEdge(false)
        editor.moveLayer(-1)
        compare(emitted(), 0)
        compare(editor.elements[1].nome, "B")
    }

    function test_locksHiddenAndGroups() {
        start([rect(0, 0, 1, 1, { bloccato: true }), rect(0, 0, 1, 1), rect(0, 0, 1, 1)], [0, 1])
        editor.toggleLocked()
        verify(!("bloccato" in editor.elements[0]))
        verify(!("bloccato" in editor.elements[1]))
        editor.toggleLocked()
        compare(editor.elements[0].bloccato, true)
        compare(editor.elements[1].bloccato, true)
        editor.toggleLockedAt(2)
        compare(editor.elements[2].bloccato, true)
        compare(editor.sel, [0, 1])

        editor.toggleHidden()
        compare(editor.elements[0].nascosto, true)
        compare(editor.elements[1].nascosto, true)
        editor.toggleHidden()
        compare(editor.elements[0].nascosto, false)

        verify(!editor.hasGroup())
        editor.group()
        const id = editor.elements[0].gruppo
        verify(/^g[0-9a-z]+$/.test(id), id)
        compare(editor.elements[1].gruppo, id)
        verify(!("gruppo" in editor.elements[2]))
        verify(editor.hasGroup())
        editor.sel = [1]
        editor.ungroup()
        verify(!("gruppo" in editor.elements[1]))
        compare(editor.elements[0].gruppo, id, "a member left out of the selection keeps it")
        compare(emitted(), 7)

        // One element is no group.
        editor.group()
        compare(emitted(), 7)
    }

    // ---- boxes, hits and selection

    function test_boxes() {
        compare(editor.bbox(rect(10, 20, 30, 40)), { x: 10, y: 20, w: 30, h: 40 })
        compare(editor.bbox({ tipo: "testo" }), { x: 0, y: 0, w: 0, h: 0 })
        compare(editor.bbox({ tipo: "poligono", punti: [[10, 50], [30, 20], [25, 80]] }),
                { x: 10, y: 20, w: 20, h: 60 })
        compare(editor.bbox({ tipo: "poligono" }), { x: 0, y: 0, w: 0, h: 0 })
        compare(editor.bbox(rect("12", "abc", 5, null)), { x: 12, y: 0, w: 5, h: 0 })
        start([rect(10, 10, 10, 10), rect(100, 50, 20, 20)], [])
        compare(editor.selBox(), { x: 0, y: 0, w: 0, h: 0 })
        editor.sel = [1, 0, 7]
        compare(editor.selBox(), { x: 10, y: 10, w: 110, h: 60 })
    }

    // 0-2 and 4 in group "gA" (2 locked, 4 hidden), 3 loose, 5 loose over 3.
    function groupScene() {
        return [rect(0, 0, 100, 100, { gruppo: "gA" }), rect(200, 0, 100, 100, { gruppo: "gA" }),
                rect(400, 0, 100, 100, { gruppo: "gA", bloccato: true }),
                rect(600, 0, 100, 100), rect(800, 0, 100, 100, { gruppo: "gA", nascosto: true }),
                rect(650, 50, 100, 100)]
    }

    function test_selectAt_data() {
        return [
            { tag: "group member brings its unlocked members", sel: [], at: [50, 50],
              additive: false, result: true, after: [0, 1, 4] },
            { tag: "edge included", sel: [], at: [100, 100], additive: false, result: true,
              after: [0, 1, 4] },
            { tag: "front-most wins", sel: [], at: [680, 80], additive: false, result: true,
              after: [5] },
            { tag: "chosen stays chosen", sel: [3, 5], at: [620, 20], additive: false,
              result: true, after: [3, 5] },
            { tag: "another replaces", sel: [3], at: [720, 120], additive: false, result: true,
              after: [5] },
            { tag: "shift on a fully chosen group removes it", sel: [3, 0, 1, 4], at: [250, 50],
              additive: true, result: false, after: [3] },
            { tag: "shift adds the missing members", sel: [1, 3], at: [50, 50], additive: true,
              result: true, after: [1, 3, 0, 4] },
            { tag: "empty place empties", sel: [3], at: [1500, 900], additive: false,
              result: false, after: [] },
            { tag: "shift on an empty place keeps", sel: [3], at: [1500, 900], additive: true,
              result: false, after: [3] },
            { tag: "locked is not hit", sel: [], at: [450, 50], additive: false, result: false,
              after: [] },
            { tag: "hidden is not hit", sel: [], at: [850, 50], additive: false, result: false,
              after: [] }
        ]
    }

    function test_selectAt(row) {
        start(groupScene(), row.sel)
        compare(editor.selectAt(row.at[0], row.at[1], row.additive), row.result)
        compare(editor.sel, row.after)
        compare(emitted(), 0)
    }

    function test_marquee_data() {
        return [
            { tag: "touching an edge selects, locked member out, hidden member in",
              base: [], from: [100, 50], to: [150, 60], additive: false, during: [0, 1, 4] },
            { tag: "reversed corners", base: [], from: [720, 200], to: [610, 90],
              additive: false, during: [3, 5] },
            { tag: "nothing touched", base: [3], from: [1000, 500], to: [1100, 600],
              additive: false, during: [] },
            { tag: "additive keeps the base first", base: [5], from: [250, 50],
              to: [260, 60], additive: true, during: [5, 1, 0, 4] },
            { tag: "outside the canvas", base: [], from: [-100, -100], to: [-1, -1],
              additive: false, during: [] }
        ]
    }

    function test_marquee(row) {
        start(groupScene(), row.base)
        editor.beginMarquee(Qt.point(row.from[0], row.from[1]), row.additive)
        compare(editor.sel, row.additive ? row.base : [])
        compare(editor.marqueeBase, row.additive ? row.base : [])
        editor.moveMarquee(Qt.point(row.to[0], row.to[1]))
        compare(editor.marquee, { x0: row.from[0], y0: row.from[1], x1: row.to[0], y1: row.to[1] })
        compare(editor.sel, row.during)
        editor.endMarquee()
        compare(editor.marquee, null)
        compare(editor.marqueeBase, [])
        compare(editor.sel, row.during)
        // Without a rectangle a move changes nothing.
        editor.moveMarquee(Qt.point(0, 0))
        compare(editor.sel, row.during)
        compare(emitted(), 0)
    }

    // ---- snapping

    function test_snapMove_data() {
        const box = { x: 857, y: 300, w: 200, h: 100 }
        return [
            { tag: "centre line", others: [], under: [], box: box, scale: 1, free: false,
              result: { x: 860, y: 300, w: 200, h: 100 }, guides: { x: [960], y: [] } },
            { tag: "free", others: [], under: [], box: box, scale: 1, free: true,
              result: box, guides: { x: [], y: [] } },
            { tag: "scale 0.5 reaches 16 units", others: [], under: [],
              box: { x: 845, y: 300, w: 200, h: 100 }, scale: 0.5, free: false,
              result: { x: 860, y: 300, w: 200, h: 100 }, guides: { x: [960], y: [] } },
            { tag: "too far at scale 1", others: [], under: [],
              box: { x: 845, y: 300, w: 200, h: 100 }, scale: 1, free: false,
              result: { x: 845, y: 300, w: 200, h: 100 }, guides: { x: [], y: [] } },
            { tag: "other element, both edges guided", others: [rect(500, 700, 100, 50)],
              under: [], box: { x: 503, y: 752, w: 100, h: 30 }, scale: 1, free: false,
              result: { x: 500, y: 750, w: 100, h: 30 },
              guides: { x: [500, 550, 600], y: [750] } },
            { tag: "hidden element is no target",
              others: [rect(500, 700, 100, 50, { nascosto: true })], under: [],
              box: { x: 503, y: 752, w: 100, h: 30 }, scale: 1, free: false,
              result: { x: 503, y: 752, w: 100, h: 30 }, guides: { x: [], y: [] } },
            { tag: "locked element is a target",
              others: [rect(500, 700, 100, 50, { bloccato: true })], under: [],
              box: { x: 503, y: 100, w: 100, h: 30 }, scale: 1, free: false,
              result: { x: 500, y: 100, w: 100, h: 30 }, guides: { x: [500, 550, 600], y: [] } },
            { tag: "underlay is a target", others: [], under: [rect(300, 200, 10, 10)],
              box: { x: 100, y: 196, w: 50, h: 50 }, scale: 1, free: false,
              result: { x: 100, y: 200, w: 50, h: 50 }, guides: { x: [], y: [200] } },
            { tag: "hidden underlay is none", others: [],
              under: [rect(300, 200, 10, 10, { nascosto: true })],
              box: { x: 100, y: 196, w: 50, h: 50 }, scale: 1, free: false,
              result: { x: 100, y: 196, w: 50, h: 50 }, guides: { x: [], y: [] } },
            { tag: "tie goes to the first found",
              others: [rect(90, 600, 6, 6), rect(104, 600, 6, 6)], under: [],
              box: { x: 100, y: 300, w: 0, h: 10 }, scale: 1, free: false,
              result: { x: 96, y: 300, w: 0, h: 10 }, guides: { x: [96], y: [] } }
        ]
    }

    function test_snapMove(row) {
        // The moved element itself (index 0, selected) is never its own target.
        start([rect(row.box.x, row.box.y, row.box.w, row.box.h)].concat(row.others), [0])
        editor.underlay = row.under
        editor.canvasScale = row.scale
        compare(editor.snapTargets, null)
        compare(editor.snapMove(row.box, false), row.box, "no targets collected yet")
        editor.collectTargets()
        compare(editor.snapMove(row.box, row.free), row.result)
        compare(editor.guides, row.guides)
        compare(emitted(), 0)
    }

    function test_snapHelpers() {
        compare(editor.nearest([10, 20], [0, 25, 12], 5), 2)
        compare(editor.nearest([10], [100], 5), null)
        compare(editor.nearest([10], [5, 15], 5), -5, "the first found wins a tie")
        compare(editor.touching([10, 20.4], [20, 10, 10.6, 10]), [20, 10])
        start([], [])
        compare(editor.snapEdge(99, [100], false), { v: 99, hit: false }, "nothing collected")
        editor.collectTargets()
        compare(editor.snapTargets, { xs: [0, 960, 1920], ys: [0, 540, 1080] })
        compare(editor.snapEdge(955, editor.snapTargets.xs, false), { v: 960, hit: true })
        compare(editor.snapEdge(955, editor.snapTargets.xs, true), { v: 955, hit: false })
        compare(editor.snapEdge(900, editor.snapTargets.xs, false), { v: 900, hit: false })
    }

    // ---- moving and scaling

    function test_applyTransform_data() {
        return [
            { tag: "moving keeps a narrow element at 4", elements: [rect(10, 10, 2, 2)],
              box1: { x: 20, y: 15, w: 2, h: 2 }, result: [rect(20, 15, 4, 4)] },
            { tag: "halving halves offsets and widths",
              elements: [rect(100, 100, 200, 100), rect(500, 100, 100, 100)],
              box1: { x: 100, y: 100, w: 250, h: 100 },
              result: [rect(100, 100, 100, 100), rect(300, 100, 50, 100)] },
            { tag: "halves round upward", elements: [rect(0, 0, 10, 10), rect(5, 5, 5, 5)],
              box1: { x: 0.5, y: -0.5, w: 15, h: 15 },
              result: [rect(1, 0, 15, 15), rect(8, 7, 8, 8)] },
            { tag: "polygon points scale", elements: [{ tipo: "poligono",
                                                         punti: [[0, 0], [100, 50], [40, 100]] }],
              box1: { x: 10, y: 20, w: 50, h: 200 },
              result: [{ tipo: "poligono", punti: [[10, 20], [60, 120], [30, 220]] }] },
            { tag: "rotation and other keys stay",
              elements: [rect(0, 0, 100, 100, { rotazione: 30, colore: "#FFFFFF" })],
              box1: { x: 5, y: 5, w: 200, h: 50 },
              result: [rect(5, 5, 200, 50, { rotazione: 30, colore: "#FFFFFF" })] },
            { tag: "missing size is written as drawn", elements: [{ tipo: "immagine" }],
              box1: { x: 12, y: -3, w: 0, h: 0 },
              result: [{ tipo: "immagine", x: 12, y: -3, w: 1920, h: 1080 }] }
        ]
    }

    function test_applyTransform(row) {
        start(row.elements, row.elements.map((e, i) => i))
        const copies = {}
        row.elements.forEach((e, i) => { copies[i] = editor.clone(e) })
        editor.applyTransform(copies, editor.selBox(), row.box1)
        compare(emitted(), 1)
        compare(plain(editor.elements), row.result)
    }

    function test_nudge() {
        start([rect(10, 10, 100, 100), rect(200, 10, 2, 2), rect(0, 0, 5, 5, { bloccato: true })],
              [0, 1])
        editor.nudge(-5, 3)
        compare(plain(editor.elements.slice(0, 2)), [rect(5, 13, 100, 100), rect(195, 13, 4, 4)])
        editor.nudge(1, 0)
        compare(editor.undoStack.length, 2)
        editor.sel = [0, 2]
        editor.nudge(10, 10)
        editor.sel = []
        editor.nudge(10, 10)
        compare(emitted(), 2)
    }

    // ---- duplicating

    function test_duplicateKeepsCopiedGroupsApart() {
        start([rect(10, 20, 100, 100, { gruppo: "gA", nome: "Titolo", bloccato: true }),
               rect(0, 0, 50, 50, { gruppo: "gA", nome: "Riquadro" }),
               { tipo: "ellisse", y: 5, w: 40, h: 40 },
               rect(0, 0, 5, 5, { gruppo: "gB" }),
               { tipo: "poligono", punti: [[0, 0], [10, 5]], gruppo: "gB" },
               {}], [2, 0, 1])
        editor.duplicateSelected()
        compare(emitted(), 1)
        compare(editor.undoStack.length, 1)
        compare(editor.elements.length, 9)
        compare(editor.sel, [6, 7, 8])
        const copies = editor.elements.slice(6)
        compare(copies.map(c => [c.x, c.y]), [[40, 50], [30, 30], [30, 35]])
        compare(copies.map(c => c.nome), ["Titolo copia", "Riquadro copia", "ellisse copia"])
        verify(copies.every(c => !("bloccato" in c)))
        verify(copies[0].gruppo !== "gA")
        verify(/^g[0-9a-z]+0$/.test(copies[0].gruppo), copies[0].gruppo)
        compare(copies[1].gruppo, copies[0].gruppo)
        verify(!("gruppo" in copies[2]))
        // The originals are untouched.
        compare(editor.elements[0].bloccato, true)
        compare(editor.elements[1].gruppo, "gA")

        // Two groups get two ids; a polygon moves by its points, a nameless kindless one still
        // gets its word.
        editor.sel = [3, 4, 5, 0]
        editor.duplicateSelected()
        const more = editor.elements.slice(9)
        compare(more.length, 4)
        const gA = more[0].gruppo, gB = more[1].gruppo
        verify(gA !== gB && gA !== "gA" && gB !== "gB")
        compare(more[2].gruppo, gB)
        compare(more[2].punti, [[30, 30], [40, 35]])
        verify(!("x" in more[2]))
        compare(more[3].nome, " copia")
        compare(editor.sel, [9, 10, 11, 12])

        editor.sel = []
        editor.duplicateSelected()
        compare(emitted(), 2)
    }

    // ---- keys

    // The editor's help lines name the keys as this platform does, never by Mac symbols (the
    // menu's and the buttons' hints are checked with their texts).
    function test_helpNamesKeysOnThisPlatform_data() {
        return [
            { tag: "canvas help", name: "canvasHint",
              has: ["guide, Alt = libero", "Shift = proporzioni", "Shift = 15°"] },
            { tag: "layers help", name: "layersHint", has: ["Shift clic o trascina"] }
        ]
    }

    function test_helpNamesKeysOnThisPlatform(data) {
        start([rect(0, 0, 10, 10)], [0])
        const text = findChild(editor, data.name).text
        verify(!/[⌘⇧⌥⌃⌫]/.test(text), text)
        for (const part of data.has)
            verify(text.indexOf(part) >= 0, text)
    }

    function test_keys_data() {
        const two = [rect(0, 0, 10, 10), rect(20, 0, 10, 10)]
        const lockedOne = [rect(0, 0, 10, 10), rect(20, 0, 10, 10, { bloccato: true })]
        return [
            { tag: "Ctrl+Shift+G groups two loose elements", elements: two, sel: [0, 1],
              key: Qt.Key_G, mods: Qt.ControlModifier | Qt.ShiftModifier, accepted: true,
              check: e => e.elements[0].gruppo !== undefined
                          && e.elements[0].gruppo === e.elements[1].gruppo },
            { tag: "Ctrl+Shift+G ungroups", sel: [0],
              elements: [rect(0, 0, 1, 1, { gruppo: "g1" }), rect(0, 0, 1, 1, { gruppo: "g1" })],
              key: Qt.Key_G, mods: Qt.ControlModifier | Qt.ShiftModifier, accepted: true,
              check: e => !("gruppo" in e.elements[0]) && e.elements[1].gruppo === "g1" },
            { tag: "Ctrl+G with one element goes on", elements: two, sel: [0], key: Qt.Key_G,
              mods: Qt.ControlModifier, accepted: false, check: null },
            { tag: "Ctrl+D with nothing chosen goes on", elements: two, sel: [], key: Qt.Key_D,
              mods: Qt.ControlModifier, accepted: false, check: null },
            { tag: "Ctrl+D duplicates", elements: two, sel: [1], key: Qt.Key_D,
              mods: Qt.ControlModifier, accepted: true,
              check: e => e.elements.length === 3 && e.sel[0] === 2 },
            { tag: "Meta counts as command", elements: two, sel: [1], key: Qt.Key_D,
              mods: Qt.MetaModifier, accepted: true, check: e => e.elements.length === 3 },
            { tag: "arrows with a locked element go on", elements: lockedOne, sel: [0, 1],
              key: Qt.Key_Left, mods: Qt.NoModifier, accepted: false, check: null },
            { tag: "arrow moves by one", elements: two, sel: [1], key: Qt.Key_Down,
              mods: Qt.NoModifier, accepted: true, check: e => e.elements[1].y === 1 },
            { tag: "Shift+arrow moves by ten", elements: two, sel: [1], key: Qt.Key_Left,
              mods: Qt.ShiftModifier, accepted: true, check: e => e.elements[1].x === 10 },
            { tag: "Delete removes", elements: two, sel: [0], key: Qt.Key_Delete,
              mods: Qt.NoModifier, accepted: true, check: e => e.elements.length === 1 },
            { tag: "Backspace with a locked element goes on", elements: lockedOne, sel: [1],
              key: Qt.Key_Backspace, mods: Qt.NoModifier, accepted: false, check: null },
            { tag: "Escape empties the selection", elements: two, sel: [0], key: Qt.Key_Escape,
              mods: Qt.NoModifier, accepted: true, emits: 0, check: e => e.sel.length === 0 },
            { tag: "Escape without a selection reaches the owner", elements: two, sel: [],
              key: Qt.Key_Escape, mods: Qt.NoModifier, accepted: false, check: null },
            { tag: "Ctrl+A chooses hidden and locked too", sel: [], mods: Qt.ControlModifier,
              elements: [rect(0, 0, 1, 1, { nascosto: true }),
                         rect(0, 0, 1, 1, { bloccato: true })],
              key: Qt.Key_A, accepted: true, emits: 0,
              check: e => e.sel.length === 2 && e.sel[0] === 0 && e.sel[1] === 1 },
            { tag: "Ctrl+Z with no history is taken", elements: two, sel: [], key: Qt.Key_Z,
              mods: Qt.ControlModifier, accepted: true, emits: 0, check: null },
            { tag: "other keys reach the owner", elements: two, sel: [0], key: Qt.Key_X,
              mods: Qt.NoModifier, accepted: false, check: null }
        ]
    }

    function test_keys(row) {
        start(row.elements, row.sel)
        editor.keysActive = true
        tryVerify(() => editor.activeFocus)
        key(row.key, row.mods)
        compare(owner.passed.length, row.accepted ? 0 : 1)
        compare(emitted(), row.accepted ? (row.emits === undefined ? 1 : row.emits) : 0)
        if (row.check)
            verify(row.check(editor))
    }

    function test_keysUndoAndRedo() {
        start([rect(0, 0, 10, 10)], [0])
        editor.keysActive = true
        tryVerify(() => editor.activeFocus)
        editor.setEl(0, "x", 5)
        editor.setEl(0, "x", 9)
        key(Qt.Key_Z, Qt.ControlModifier)
        compare(editor.elements[0].x, 5)
        key(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
        compare(editor.elements[0].x, 9)
        key(Qt.Key_Z, Qt.ControlModifier)
        key(Qt.Key_Z, Qt.ControlModifier)
        compare(editor.elements[0].x, 0)
        key(Qt.Key_Y, Qt.ControlModifier)
        compare(editor.elements[0].x, 5)
        compare(owner.passed, [])
    }

    function test_keysOffDoNothing() {
        start([rect(0, 0, 10, 10)], [0])
        editor.forceActiveFocus()
        key(Qt.Key_Right)
        key(Qt.Key_Escape)
        compare(owner.passed.length, 2)
        compare(emitted(), 0)
        compare(editor.sel, [0])
    }

    function test_historyKey_data() {
        return [
            { tag: "Ctrl+Z undoes", key: Qt.Key_Z, mods: Qt.ControlModifier, pending: false,
              x: 5, accepted: true },
            { tag: "Ctrl+Shift+Z redoes", key: Qt.Key_Z,
              mods: Qt.ControlModifier | Qt.ShiftModifier, pending: false, x: 9,
              accepted: true, undoneFirst: true },
            { tag: "Meta+Y redoes", key: Qt.Key_Y, mods: Qt.MetaModifier, pending: false, x: 9,
              accepted: true, undoneFirst: true },
            { tag: "a pending field keeps its keys", key: Qt.Key_Z, mods: Qt.ControlModifier,
              pending: true, x: 9, accepted: false },
            { tag: "without command", key: Qt.Key_Z, mods: Qt.NoModifier, pending: false, x: 9,
              accepted: false },
            { tag: "another key", key: Qt.Key_X, mods: Qt.ControlModifier, pending: false, x: 9,
              accepted: false }
        ]
    }

    function test_historyKey(row) {
        start([rect(0, 0, 10, 10)], [0])
        editor.setEl(0, "x", 5)
        editor.setEl(0, "x", 9)
        if (row.undoneFirst) {
            editor.undo()
            compare(editor.elements[0].x, 5)
        }
        const k = { key: row.key, modifiers: row.mods, accepted: false }
        editor.historyKey(k, row.pending)
        compare(k.accepted, row.accepted)
        compare(editor.elements[0].x, row.x)
    }

    function test_focusComesBack() {
        start([], [])
        editor.keysActive = true
        verify(editor.activeFocus)
        verify(editor.focusInside())
        // A menu closing just after the editor opened takes the focus elsewhere.
        findChild(owner, "elsewhere").forceActiveFocus()
        verify(!editor.focusInside())
        tryVerify(() => editor.activeFocus, 60000)

        // Not while keys are off.
        editor.keysActive = false
        findChild(owner, "elsewhere").forceActiveFocus()
        // That nothing takes the focus back is the check: a busy machine only waits longer.
        wait(250)
        verify(!editor.activeFocus)
    }

    // ---- writing on the canvas

    function inline() {
        const field = findChild(editor, "inlineEdit")
        verify(field)
        return field
    }

    function test_beginTextEdit_data() {
        return [
            { tag: "placeholder in a template", element: text("{testo}"), placeholders: true,
              opens: false },
            { tag: "placeholder on a slide", element: text("{testo}"), placeholders: false,
              opens: true, loaded: "{testo}" },
            { tag: "locked text", element: text("Pace", { bloccato: true }), placeholders: false,
              opens: false },
            { tag: "not a text", element: rect(0, 0, 10, 10, { contenuto: "x" }),
              placeholders: false, opens: false },
            { tag: "plain text is escaped", element: text("a<b\nc"), placeholders: true,
              opens: true, loaded: "a<b\nc", markup: "" },
            { tag: "current markup is loaded",
              element: text("Grazia", { ricco: '<span style="font-weight:900">Grazia</span>',
                                        riccoTesto: "Grazia" }),
              placeholders: true, opens: true, loaded: "Grazia",
              markup: '<span style="font-weight:900">Grazia</span>' },
            { tag: "stale markup is not",
              element: text("Pace", { ricco: '<span style="font-weight:900">Grazia</span>',
                                      riccoTesto: "Grazia" }),
              placeholders: true, opens: true, loaded: "Pace", markup: "", writes: 1 },
            { tag: "no content", element: { tipo: "testo" }, placeholders: true, opens: true,
              loaded: "", markup: "" }
        ]
    }

    function test_beginTextEdit(row) {
        start([rect(0, 0, 10, 10), row.element], [0])
        editor.allowPlaceholders = row.placeholders
        editor.beginTextEdit(1)
        const field = inline()
        compare(editor.editing, row.opens ? 1 : -1)
        compare(field.visible, row.opens)
        compare(editor.sel, row.opens ? [1] : [0])
        if (row.opens) {
            compare(RichText.plain(field.textDocument), row.loaded)
            if (row.markup !== undefined)
                compare(RichText.markup(field.textDocument), row.markup)
            verify(field.activeFocus)
            compare(field.selectionStart, 0)
            compare(field.selectionEnd, field.length)
        }
        editor.endTextEdit(true)
        compare(editor.editing, -1)
        // Unchanged text writes nothing; a stale markup is dropped.
        compare(emitted(), row.writes || 0)
        compare(editor.undoStack.length, row.writes || 0)
    }

    function test_writingStoresFormattedText() {
        start([text("Grazia infinita")], [])
        editor.allowPlaceholders = false
        editor.beginTextEdit(0)
        const field = inline()
        field.select(0, 6)
        editor.formatInline({ peso: 700 })
        compare(editor.inlineFmt, { peso: 700, corsivo: false })
        compare(field.selectionStart, 0)
        compare(field.selectionEnd, 6)
        compare(emitted(), 0, "the element changes only when the writing ends")
        // The format follows the selection.
        field.select(7, 9)
        compare(editor.inlineFmt, { corsivo: false })
        field.select(3, 3)
        compare(editor.inlineFmt, {})

        editor.endTextEdit(true)
        compare(emitted(), 1)
        compare(editor.undoStack.length, 1)
        const stored = editor.elements[0]
        compare(stored.ricco, '<span style="font-weight:700">Grazia</span> infinita')
        compare(stored.riccoTesto, "Grazia infinita")
        compare(stored.contenuto, "Grazia infinita")
        compare(editor.editing, -1)
        verify(!field.visible)
    }

    function test_formatInlineNeedsSelection() {
        start([text("Grazia")], [])
        editor.formatInline({ peso: 700 })
        editor.beginTextEdit(0)
        inline().select(2, 2)
        editor.formatInline({ peso: 700 })
        editor.endTextEdit(true)
        compare(emitted(), 0)
    }

    function test_writingThatRemovesFormatting() {
        const markup = '<span style="font-weight:900">Grazia</span> infinita'
        start([text("Grazia infinita", { ricco: markup, riccoTesto: "Grazia infinita" })], [])
        editor.beginTextEdit(0)
        const field = inline()
        RichText.clear(field.textDocument, 0, field.length)
        editor.endTextEdit(true)
        compare(emitted(), 1)
        const stored = editor.elements[0]
        compare(stored.contenuto, "Grazia infinita")
        verify(!("ricco" in stored))
        verify(!("riccoTesto" in stored))
    }

    function test_typedTextIsStored() {
        start([text("Vecchio")], [])
        editor.beginTextEdit(0)
        const field = inline()
        field.remove(0, field.length)
        field.insert(0, "Nuovo testo")
        field.cursorPosition = field.length
        key(Qt.Key_Less)
        editor.endTextEdit(true)
        compare(editor.elements[0].contenuto, "Nuovo testo<")
        verify(!("ricco" in editor.elements[0]))
        compare(editor.undoStack.length, 1)
    }

    function test_writingDroppedEndsInNoElement_data() {
        return [
            { tag: "reset by the owner", end: e => e.resetHistory() },
            { tag: "ended without keeping", end: e => e.endTextEdit(false) },
            { tag: "element gone", end: e => { e.elements = []; e.endTextEdit(true) } }
        ]
    }

    function test_writingDroppedEndsInNoElement(row) {
        start([text("Primo")], [])
        editor.beginTextEdit(0)
        const field = inline()
        field.insert(0, "Scritto ")
        row.end(editor)
        compare(editor.editing, -1)
        compare(emitted(), 0)
        // The next element written starts from its own text.
        editor.elements = [text("Secondo")]
        editor.beginTextEdit(0)
        compare(RichText.plain(field.textDocument), "Secondo")
        editor.endTextEdit(true)
        compare(emitted(), 0)
    }

    function test_textAt() {
        start([text("Sotto", { x: 0, y: 0, w: 500, h: 500 }), rect(100, 100, 50, 50),
               text("Chiuso", { x: 300, y: 300, w: 50, h: 50, bloccato: true })], [])
        compare(editor.textAt(10, 10), 0)
        compare(editor.textAt(120, 120), -1, "a shape over the text hides it")
        compare(editor.textAt(320, 320), 0, "a locked text is passed over")
        compare(editor.textAt(900, 900), -1)
    }

    // ---- bad input

    function test_badInputNeitherWarnsNorThrows() {
        failOnWarning(/.*/)
        const odd = [{ x: 10, y: 10, w: 20, h: 20 }, { tipo: "poligono" },
                     { tipo: "rettangolo", x: "12", y: "abc", w: 100, h: 100, rotazione: "abc" },
                     { tipo: "poligono", punti: [null, [1], "x"] }, { tipo: "testo", x: "5" }]
        start(odd, [2])
        compare(editor.selRotation, 0)
        compare(editor.bbox(odd[2]), { x: 12, y: 0, w: 100, h: 100 })
        compare(editor.hitAt(50, 50), 2)
        compare(editor.textAt(5, 0), 4)
        editor.selectAt(11, 15, false)
        compare(editor.sel, [0])
        editor.beginMarquee(Qt.point(-5, -5), false)
        editor.moveMarquee(Qt.point(2000, 2000))
        editor.endMarquee()
        compare(editor.sel, [0, 1, 2, 3, 4])
        editor.collectTargets()
        editor.snapMove(editor.selBox(), false)
        editor.nudge(1, 1)
        editor.duplicateSelected()
        editor.rotateTo("abc", false)
        editor.group()
        editor.toggleHidden()
        editor.undo()
        editor.redo()
        editor.beginTextEdit(4)
        editor.endTextEdit(true)
        verify(emitted() > 0)
    }

    function test_emptyListDoesNothing() {
        failOnWarning(/.*/)
        start([], [])
        editor.keysActive = true
        tryVerify(() => editor.activeFocus)
        const calls = [
            e => e.setEl(0, "x", 1), e => e.setMany({ 0: { x: 1 } }), e => e.removeSelected(),
            e => e.moveLayer(1), e => e.toEdge(true), e => e.duplicateSelected(),
            e => e.nudge(1, 1), e => e.toggleLocked(), e => e.toggleLockedAt(0),
            e => e.toggleHidden(), e => e.group(), e => e.ungroup(), e => e.rotateTo(45, false),
            e => e.undo(), e => e.redo(), e => e.selectAt(1, 1, false),
            e => e.beginTextEdit(0), e => e.endTextEdit(true), e => e.formatInline({ peso: 700 }),
            e => e.applyTransform({}, { x: 0, y: 0, w: 0, h: 0 }, { x: 5, y: 5, w: 5, h: 5 })
        ]
        for (const call of calls)
            call(editor)
        for (const k of [Qt.Key_Left, Qt.Key_Delete])
            key(k)
        key(Qt.Key_D, Qt.ControlModifier)
        key(Qt.Key_G, Qt.ControlModifier)
        compare(emitted(), 0)
        compare(editor.sel, [])
        compare(editor.undoStack.length, 0)
        compare(editor.hitAt(0, 0), -1)
        compare(editor.selBox(), { x: 0, y: 0, w: 0, h: 0 })
    }

    // ---- the owner's properties

    function test_previewLight_data() {
        return [
            { tag: "nessuno", mode: "nessuno", onLight: true, light: false },
            { tag: "nero", mode: "nero", onLight: true, light: false },
            { tag: "chiaro", mode: "chiaro", onLight: false, light: true },
            { tag: "sfondo on light", mode: "sfondo", onLight: true, light: true },
            { tag: "sfondo on dark", mode: "sfondo", onLight: false, light: false }
        ]
    }

    function test_previewLight(row) {
        editor.previewMode = row.mode
        editor.onLight = row.onLight
        compare(editor.previewLight, row.light)
    }

    function test_defaults() {
        compare(editor.elements, [])
        compare(editor.underlay, [])
        compare(editor.content, {})
        compare(editor.background, "")
        compare(editor.emptyInspector, null)
        compare(editor.layersTitle, "LIVELLI · IN ALTO = DAVANTI")
        compare(editor.allowPlaceholders, true)
        compare(editor.allowInputs, true)
        compare(editor.previewMode, "nessuno")
        compare(editor.sel, [])
        compare(editor.editing, -1)
        compare(editor.inlineFmt, {})
        compare(editor.marquee, null)
        compare(editor.guides, { x: [], y: [] })
    }
}
