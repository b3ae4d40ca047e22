import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The canvas editor's layers column: the seven commands, the rows with their clicks and
// padlocks, the add toolbar with its default elements, input numbers and the picture, and the
// number and yes/no rows the inspector is built from.
PatientTestCase {
    id: testCase
    name: "CanvasLayers"
    when: windowShown

    Window {
        id: ground
        width: 1400
        height: 760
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

            CanvasEditor {
                id: editor
                anchors.fill: parent
                onEdited: list => {
                    owner.lists = owner.lists.concat([list])
                    editor.elements = list
                }
            }
        }
    }

    Component {
        id: numComponent
        CanvasEditor.Num {}
    }

    Component {
        id: toggleComponent
        CanvasEditor.Toggle {}
    }

    Component {
        id: fieldComponent
        CanvasEditor.Field {
            label: "X"
            CanvasEditor.Num { field: "x" }
        }
    }

    SignalSpy {
        id: toasts
        target: UiState
        signalName: "toast"
    }

    property var owner: null
    property var editor: null

    function init() {
        ground.requestActivate()
        tryCompare(ground, "active", true)
        owner = createTemporaryObject(ownerComponent, ground.contentItem)
        verify(owner)
        editor = owner.editor
        toasts.clear()
    }

    function start(elements, sel) {
        editor.elements = elements
        editor.sel = sel || []
        editor.resetHistory()
        owner.lists = []
    }

    function rect(x, more) {
        return Object.assign({ tipo: "rettangolo", x: x, y: 100, w: 100, h: 100 }, more || {})
    }

    function find(name) {
        const item = findChild(editor, name)
        verify(item, name)
        return item
    }

    function key(k, modifiers) {
        fixture.keyClick(ground, k, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function plain(value) {
        return JSON.parse(JSON.stringify(value))
    }

    // ---- commands

    readonly property var commands: ["layerUp", "layerDown", "layerHide", "layerGroup",
                                     "layerUngroup", "layerDuplicate", "layerDelete"]

    function test_commandsEnabled_data() {
        const three = [rect(0), rect(200), rect(400)]
        return [
            { tag: "empty list", elements: [], sel: [], on: [] },
            { tag: "nothing chosen", elements: three, sel: [], on: [] },
            { tag: "front element", elements: three, sel: [2],
              on: ["layerDown", "layerHide", "layerDuplicate", "layerDelete"] },
            { tag: "back element", elements: three, sel: [0],
              on: ["layerUp", "layerHide", "layerDuplicate", "layerDelete"] },
            { tag: "middle element", elements: three, sel: [1],
              on: ["layerUp", "layerDown", "layerHide", "layerDuplicate", "layerDelete"] },
            { tag: "locked element", elements: [rect(0), rect(200, { bloccato: true }), rect(400)],
              sel: [1], on: ["layerHide", "layerDuplicate"] },
            { tag: "two chosen", elements: three, sel: [0, 2],
              on: ["layerHide", "layerGroup", "layerDuplicate", "layerDelete"] },
            { tag: "one of them grouped", elements: [rect(0, { gruppo: "gA" }), rect(200), rect(400)],
              sel: [1, 0], on: ["layerHide", "layerGroup", "layerUngroup", "layerDuplicate",
                                "layerDelete"] },
            { tag: "one grouped alone", elements: [rect(0), rect(200, { gruppo: "gA" })], sel: [1],
              on: ["layerDown", "layerHide", "layerUngroup", "layerDuplicate", "layerDelete"] }
        ]
    }

    function test_commandsEnabled(row) {
        start(row.elements, row.sel)
        for (const name of commands)
            compare(find(name).enabled, row.on.indexOf(name) >= 0, name)
    }

    function test_commandsAct() {
        start([rect(0), rect(200), rect(400)], [0])
        mouseClick(find("layerUp"))
        compare(editor.sel, [1])
        compare(editor.elements[1].x, 0)
        verify(editor.activeFocus, "a command leaves the keys with the editor")
        mouseClick(find("layerHide"))
        compare(editor.elements[1].nascosto, true)
        mouseClick(find("layerDuplicate"))
        compare(editor.elements.length, 4)
        compare(editor.sel, [3])
        mouseClick(find("layerDelete"))
        compare(editor.elements.length, 3)
        compare(editor.undoStack.length, 4)
        mouseClick(find("undoButton"))
        compare(editor.elements.length, 4)
        mouseClick(find("redoButton"))
        compare(editor.elements.length, 3)
    }

    function test_tooltips() {
        compare(find("layerDuplicate").tip, "Duplica (Ctrl+D)")
        compare(find("layerDelete").tip, "Elimina (Canc)")
        compare(find("undoButton").tip, "Annulla (Ctrl+Z)")
        compare(find("redoButton").tip, "Ripeti (Ctrl+Shift+Z)")
        compare(find("layersTitle").text, "LIVELLI · IN ALTO = DAVANTI")
        editor.layersTitle = "ELEMENTI DELLA SLIDE"
        compare(find("layersTitle").text, "ELEMENTI DELLA SLIDE")
    }

    // ---- rows

    function rowTexts(real) {
        const row = find("layerRow" + real)
        return [findChild(row, "layerName").text, findChild(row, "layerDetail").text]
    }

    function test_rowTexts() {
        start([{ tipo: "rettangolo", x: 0, y: 0, w: 10, h: 10 },
               { tipo: "testo", nome: "Titolo", contenuto: "{testo}", nascosto: true },
               { tipo: "ellisse", nome: "Sole", gruppo: "gA" },
               { tipo: "testo", contenuto: "Benvenuti", gruppo: "gA", bloccato: true }])
        // The top row is the front element.
        compare(find("layerList").itemAtIndex(0).real, 3)
        compare(rowTexts(0), ["rettangolo", "rettangolo"])
        compare(rowTexts(1), ["○ Titolo", "{testo}"])
        compare(rowTexts(2), ["Sole", "in gruppo · ellisse"])
        compare(rowTexts(3), ["testo", "in gruppo · Benvenuti"])
    }

    function test_rowClicks() {
        start([rect(0), rect(200), rect(400)], [])
        mouseClick(find("layerRow1"), 60, 10)
        compare(editor.sel, [1])
        verify(editor.activeFocus)
        mouseClick(find("layerRow2"), 60, 10, Qt.LeftButton, Qt.ShiftModifier)
        compare(editor.sel, [1, 2])
        mouseClick(find("layerRow1"), 60, 10, Qt.LeftButton, Qt.ShiftModifier)
        compare(editor.sel, [2])
        mouseClick(find("layerRow2"), 60, 10, Qt.LeftButton, Qt.ShiftModifier)
        compare(editor.sel, [])
        // A right click on a member of a choice keeps the choice; elsewhere it chooses alone.
        editor.sel = [0, 2]
        mouseClick(find("layerRow2"), 60, 10, Qt.RightButton)
        compare(editor.sel, [0, 2])
        mouseClick(find("layerRow1"), 60, 10, Qt.RightButton)
        compare(editor.sel, [1])
        compare(owner.lists.length, 0)
    }

    function test_rowClickChoosesOneGroupMember() {
        start([rect(0, { gruppo: "gA" }), rect(200, { gruppo: "gA" }),
               rect(400, { bloccato: true, nascosto: true })], [])
        mouseClick(find("layerRow1"), 60, 10)
        compare(editor.sel, [1])
        mouseClick(find("layerRow2"), 60, 10)
        compare(editor.sel, [2])
    }

    function test_padlock() {
        start([rect(0), rect(200)], [0])
        const pad = findChild(find("layerRow1"), "padlock")
        mouseClick(pad)
        compare(editor.elements[1].bloccato, true)
        compare(editor.sel, [0])
        compare(pad.ToolTip.text, "Sblocca")
        compare(pad.children[0].color, Tema.warn)
        compare(pad.children[0].opacity, 1)
        mouseClick(pad)
        verify(!("bloccato" in editor.elements[1]))
        compare(editor.sel, [0])
        compare(pad.ToolTip.text, "Blocca")
        compare(editor.undoStack.length, 2)
    }

    // ---- the add toolbar

    function test_addButtons_data() {
        return [
            { tag: "Testo", kind: "testo", placeholders: true, element: {
                tipo: "testo", nome: "Testo", contenuto: "{testo}", x: 260, y: 300, w: 1400,
                h: 300, font: "Montserrat", peso: 700, max: 80, min: 30, interlinea: 1.12,
                colore: "#FFFFFF", allinea: "centro", verticale: "centro" } },
            { tag: "Testo on a slide", kind: "testo", placeholders: false, element: {
                tipo: "testo", nome: "Testo", contenuto: "Testo", x: 260, y: 300, w: 1400,
                h: 300, font: "Montserrat", peso: 700, max: 80, min: 30, interlinea: 1.12,
                colore: "#FFFFFF", allinea: "centro", verticale: "centro" } },
            { tag: "Riquadro", kind: "rettangolo", placeholders: true, element: {
                tipo: "rettangolo", nome: "Riquadro", x: 160, y: 760, w: 1600, h: 200,
                raggio: 24, colore: "#0C4A5E", opacita: 0.7 } },
            { tag: "Ellisse", kind: "ellisse", placeholders: true, element: {
                tipo: "ellisse", nome: "Ellisse", x: 760, y: 340, w: 400, h: 400,
                colore: "#F2C14E", opacita: 0.8 } },
            { tag: "Banda", kind: "banda", placeholders: true, element: {
                tipo: "poligono", nome: "Banda diagonale",
                punti: [[0, 820], [1920, 700], [1920, 1080], [0, 1080]], colore: "#0C4A5E",
                opacita: 0.6 } },
            { tag: "Triangolo", kind: "triangolo", placeholders: true, element: {
                tipo: "poligono", nome: "Triangolo", punti: [[960, 200], [1300, 800], [620, 800]],
                colore: "#79BBBE", opacita: 0.6 } },
            { tag: "Ingresso", kind: "ingresso", placeholders: true, element: {
                tipo: "ingresso", nome: "Ingresso 1", ingresso: 1, x: 480, y: 270, w: 960,
                h: 540 } }
        ]
    }

    function test_addButtons(row) {
        start([rect(0)], [0])
        editor.allowPlaceholders = row.placeholders
        mouseClick(find("add_" + row.kind))
        compare(editor.elements.length, 2)
        const added = editor.elements[1]
        compare(plain(added), row.element)
        // Keys in the table's order.
        compare(Object.keys(added), Object.keys(row.element))
        compare(editor.sel, [1])
        verify(editor.activeFocus)
        key(Qt.Key_Z, Qt.ControlModifier)
        compare(editor.elements.length, 1)
    }

    function test_addButtonsInOrder() {
        const grid = find("addButtons")
        const names = []
        for (let i = 0; i < grid.children.length; ++i) {
            if (grid.children[i].objectName.startsWith("add_"))
                names.push(grid.children[i].text)
        }
        compare(names, ["Testo", "Riquadro", "Ellisse", "Banda", "Triangolo", "Immagine",
                        "Ingresso"])
        editor.allowInputs = false
        verify(!findChild(editor, "add_ingresso"))
        verify(findChild(editor, "add_immagine"))
    }

    function input(n) {
        const e = { tipo: "ingresso", x: 0, y: 0, w: 10, h: 10 }
        if (n !== undefined)
            e.ingresso = n
        return e
    }

    function test_inputNumbers_data() {
        return [
            { tag: "none", numbers: [], next: 1 },
            { tag: "1 and 2", numbers: [1, 2], next: 3 },
            { tag: "2 alone", numbers: [2], next: 1 },
            { tag: "1 to 4", numbers: [1, 2, 3, 4], next: 4 },
            { tag: "1 to 3", numbers: [3, 1, 2], next: 4 },
            { tag: "without the key", numbers: [undefined], next: 1 },
            { tag: "number as text", numbers: ["1"], next: 1 }
        ]
    }

    function test_inputNumbers(row) {
        start(row.numbers.map(n => input(n)), [])
        mouseClick(find("add_ingresso"))
        const added = editor.elements[editor.elements.length - 1]
        compare(added.ingresso, row.next)
        compare(added.nome, "Ingresso " + row.next)
    }

    function test_pictureIsCopiedFirst() {
        start([], [])
        const picture = fixture.writePicture("foto.png", 40, 30)
        editor.takePicture(picture)
        compare(editor.elements.length, 1)
        const e = editor.elements[0]
        compare([e.tipo, e.nome, e.x, e.y, e.w, e.h], ["immagine", "Immagine", 1500, 60, 360, 200])
        verify(e.src !== picture)
        verify(/\/template\/media\/foto(-\d+)?\.png$/.test(e.src), e.src)
        compare(fixture.readFile(e.src).length > 0, true)
        compare(editor.sel, [0])
        compare(toasts.count, 0)

        const missing = picture.replace("foto.png", "manca.png")
        editor.takePicture(missing)
        compare(editor.elements.length, 1)
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "Immagine non copiata")
    }

    function test_pictureButtonOpensTheDialog() {
        const dialog = find("imageDialog")
        compare(dialog.title, "Immagine o SVG")
        compare(dialog.nameFilters, ["Immagini (*.svg *.png *.jpg *.jpeg)"])
        compare(dialog.fileMode, 0)
        // Its own remembered folder: Pictures, not where the media panel last took a video.
        compare(dialog.kind, "immagini")
        dialog.replace = true
        mouseClick(find("add_immagine"))
        compare(dialog.replace, false)
        tryCompare(dialog, "visible", true)
        dialog.reject()
        tryCompare(dialog, "visible", false)
        compare(owner.lists.length, 0)
    }

    // ---- number and yes/no rows

    function test_numShowsItsFallbackAndStoresChanges() {
        start([rect(10, { opacita: 0.5 }), rect(20)], [1])
        const num = createTemporaryObject(numComponent, editor, { field: "opacita", factor: 100,
                                                                    from: 0, to: 100 })
        compare(num.value, 100)
        const peso = createTemporaryObject(numComponent, editor, { field: "peso", from: 100,
                                                                     to: 900, stepSize: 100 })
        compare(peso.value, 100)
        compare(owner.lists.length, 0)
        editor.sel = [0]
        compare(num.value, 50)
        num.increase()
        num.valueModified()
        compare(editor.elements[0].opacita, 0.51)
        compare(editor.undoStack.length, 1)
        editor.undo()
        compare(num.value, 50)
    }

    function test_numKeysUndoOnTheCanvas() {
        start([rect(10), rect(20)], [0])
        const num = createTemporaryObject(numComponent, editor, { field: "x", width: 120 })
        num.forceActiveFocus()
        key(Qt.Key_Up)
        compare(editor.elements[0].x, 11)
        key(Qt.Key_Up)
        compare(editor.elements[0].x, 12)
        compare(editor.undoStack.length, 2)
        key(Qt.Key_Z, Qt.ControlModifier)
        compare(editor.elements[0].x, 11)
        key(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
        compare(editor.elements[0].x, 12)
        // An unfinished entry keeps the keys for itself.
        num.contentItem.selectAll()
        fixture.typeText(ground, "40")
        verify(num.pending())
        key(Qt.Key_Z, Qt.ControlModifier)
        compare(editor.elements[0].x, 12)
        compare(editor.undoStack.length, 2)
    }

    function test_toggleStoresFalse() {
        start([rect(10, { ombra: true }), rect(20)], [1])
        const toggle = createTemporaryObject(toggleComponent, editor, { field: "ombra" })
        compare(toggle.currentIndex, 0)
        compare(toggle.displayText, "No")
        editor.sel = [0]
        compare(toggle.displayText, "Sì")
        toggle.activated(0)
        compare(editor.elements[0].ombra, false)
        toggle.activated(1)
        compare(editor.elements[0].ombra, true)
        compare(editor.undoStack.length, 2)
    }

    function test_fieldIsReadOnlyOnALockedLayer() {
        start([rect(10, { bloccato: true }), rect(20)], [1])
        const row = createTemporaryObject(fieldComponent, editor)
        verify(row.enabled)
        compare(row.children[1].value, 20)
        editor.sel = [0]
        verify(!row.enabled)
        compare(row.children[1].value, 10)
        editor.toggleLocked()
        verify(row.enabled)
    }
}
