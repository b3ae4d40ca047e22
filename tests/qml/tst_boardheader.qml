import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Quorvella
import "boardcells.js" as Boards

// The slide board's side bars and header on the demo event of a new library, with the real core:
// free block demo-1 (one slide), song demo-2 (S1 S1 R S2 S2 R), Bible demo-3, song demo-4.
PatientTestCase {
    id: testCase
    name: "BoardHeader"
    when: windowShown

    property Window ground: null
    property Item board: null

    Component {
        id: groundComponent
        Window {
            property alias board: board

            width: 1400
            height: 800
            visible: true
            color: Tema.bg

            Board {
                id: board
                width: 1300
                height: 760
            }
        }
    }

    SignalSpy { id: editorSpy; target: UiState; signalName: "openSlideEditor" }
    SignalSpy { id: askSpy; target: UiState; signalName: "askText" }

    function initTestCase() {
        fixture.setMac(false)
        fixture.seedFirstRun()
        Show.openEvent("demo")
        compare(Show.eventId, "demo")
        ground = groundComponent.createObject(testCase)
        verify(ground)
        board = ground.board
        ground.requestActivate()
        tryVerify(() => ground.active)
        waitForRendering(ground.contentItem)
    }

    function cleanupTestCase() {
        ground.destroy()
    }

    function init() {
        Show.clearText()
        UiState.perRow = 3
        Show.selectItem("demo-2")
        UiState.selectedSlides = []
        finishTransition()
        editorSpy.clear()
        askSpy.clear()
    }

    function finishTransition() {
        Boards.blockShown(testCase, board, Show.slides)
    }

    function child(name) {
        const item = findChild(board, name)
        verify(item, name)
        return item
    }

    function children(parent, name) {
        const found = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName === name)
                    found.push(c)
                walk(c)
            }
        }
        walk(parent)
        return found
    }

    function chips() {
        return children(child("header"), "chip")
    }

    // A menu's entries by their text (before the key hint); submenus by their title.
    function entry(menu, text) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            const label = item && item.text !== undefined ? item.text.split("\t")[0] : ""
            if (label === text)
                return item
        }
        fail("no entry " + text)
    }

    function entryTexts(menu) {
        const texts = []
        for (let i = 0; i < menu.count; ++i)
            texts.push(menu.itemAt(i).text)
        return texts
    }

    // A rundown of its own with the given blocks made by the callback; undone by the caller.
    function withRundown(make) {
        const rundown = Show.currentScaletta
        Show.addScaletta("", "Prova")
        make()
        return rundown
    }

    function leaveRundown(rundown) {
        Show.selectScaletta(rundown)
        Show.selectItem("demo-2")
    }

    function test_sideBarsFollowTheNeighbours() {
        const prev = child("prevBar")
        const next = child("nextBar")
        verify(prev.visible && next.visible)
        compare([prev.opacity, next.opacity], [1, 1])
        compare(findChild(prev, "sideTitle").text, "Benvenuti")
        verify(findChild(next, "sideDot").visible)
        compare(next.width, 30)

        mouseMove(next, 15, next.height / 2)
        verify(next.hot)
        verify(Qt.colorEqual(next.color, Tema.hi))
        compare(next.ToolTip.text, "Blocco successivo (PgDn): " + Show.items.get(2).titolo)
        compare(prev.ToolTip.text, "Blocco precedente (PgUp): Benvenuti")
        mouseClick(next, 15, next.height / 2)
        compare(Show.currentUid, "demo-3")
        finishTransition()
        mouseClick(prev, 15, prev.height / 2)
        compare(Show.currentUid, "demo-2")

        // On the first block only the left bar is inert.
        Show.selectItem("demo-1")
        compare(prev.opacity, 0.3)
        compare(next.opacity, 1)
        mouseClick(prev, 15, prev.height / 2)
        compare(Show.currentUid, "demo-1")
    }

    function test_sideBarsOfShortRundowns() {
        const prev = child("prevBar")
        const next = child("nextBar")
        const rundown = withRundown(() => {})
        compare(Show.items.count, 0)
        verify(!prev.visible && !next.visible)

        Show.addEmptyBlock()
        compare(Show.items.count, 1)
        for (const bar of [prev, next]) {
            verify(bar.visible)
            compare(bar.opacity, 0.3)
            verify(!findChild(bar, "sideDot").visible)
            compare(findChild(bar, "sideTitle").text, "")
            verify(!findChild(bar, "sideArea").enabled)
            mouseMove(bar, 15, 100)
            verify(!bar.hot)
            // A tip left from the neighbour's test fades out first.
            tryVerify(() => !bar.ToolTip.visible)
            verify(Qt.colorEqual(bar.color, "transparent"))
            mouseClick(bar, 15, 100)
            compare(Show.currentIndex, 0)
        }
        Show.undo()
        Show.undo()
        leaveRundown(rundown)
    }

    function test_sideBarTitleFitsTheBar() {
        const next = child("nextBar")
        const title = findChild(next, "sideTitle")
        compare(title.width, next.height - 130)
        compare(title.rotation, 90)
        compare(findChild(child("prevBar"), "sideTitle").rotation, -90)
        compare(title.elide, Text.ElideRight)
    }

    // A song of two-slide groups in the order S1 R S2 R: its entries start at 0, 2, 4 and 6.
    function addFourPartSong() {
        const id = Show.createSong("Quattro parti",
                                   "[Strofa 1]\na\n\nb\n\n[Ritornello]\nr\n\ns\n\n[Strofa 2]\nc\n\nd")
        verify(id !== "")
        verify(Show.addSong(id))
        verify(Show.setItemOrder(Show.currentUid, "S1 R S2 R"))
        finishTransition()
        compare(board.info.inizi, [0, 2, 4, 6])
        return id
    }

    function litChips() {
        const lit = []
        chips().forEach((c, i) => { if (c.border.width > 0) lit.push(i) })
        return lit
    }

    function test_chipLightsWhileItsSlidesAreOnAir_data() {
        return [
            { tag: "row 5", row: 5, lit: [2] },
            { tag: "row 7", row: 7, lit: [3] },
            { tag: "row 1", row: 1, lit: [0] },
            { tag: "row 2", row: 2, lit: [1] },
            { tag: "text off", row: -1, lit: [] },
            { tag: "on air in another block", row: -2, lit: [] }
        ]
    }

    function test_chipLightsWhileItsSlidesAreOnAir(row) {
        addFourPartSong()
        compare(chips().map(c => c.modelData), ["S1", "R", "S2", "R"])
        if (row.row >= 0)
            Show.take(Show.slides.get(row.row).key)
        else if (row.row === -2)
            Show.take("demo-1/demo-1-1")
        compare(litChips(), row.lit)
        for (const i of row.lit) {
            compare(chips()[i].border.width, 1.5)
            verify(Qt.colorEqual(chips()[i].border.color, Tema.live))
        }
        Show.undo()
        Show.undo()
    }

    function test_chipClickTakesItsFirstSlide() {
        addFourPartSong()
        const c = chips()[2]
        verify(Qt.colorEqual(c.color, "#337C66DC"))
        verify(Qt.colorEqual(chips()[1].color, "#33E08A2E"))
        mouseMove(c, 5, 5)
        verify(Qt.colorEqual(c.color, Qt.lighter("#337C66DC", 1.4)))
        compare(c.ToolTip.text, "Manda in onda l'inizio di S2")
        verify(c.ToolTip.visible)
        mouseClick(c, 5, 5)
        compare(Live.textKey, Show.slides.get(4).key)
        compare(UiState.selectedSlides, [])
        // Again: the toggle of the core blanks it.
        mouseClick(c, 5, 5)
        verify(!Live.textOn)
        Show.undo()
        Show.undo()
    }

    // A missing group between two entries: the chip before it stays lit up to the next entry
    // with slides, and the missing one is shown but inert.
    function test_chipBeforeAMissingGroup() {
        const id = Show.createSong("Con un buco", "[Strofa 1]\na\n\nb\n\n[Strofa 2]\nc\n\n[Ritornello]\nr\n\ns")
        verify(Show.addSong(id))
        verify(Show.setItemOrder(Show.currentUid, "S1 S2 R S1"))
        verify(Show.updateSongText(id, "[Strofa 1]\na\n\nb\n\n[Ritornello]\nr\n\ns"))
        finishTransition()
        compare(board.info.inizi, [0, -1, 2, 4])
        verify(child("warnings").visible)
        verify(child("warnings").text.indexOf("⚠ ") === 0)

        Show.take(Show.slides.get(1).key)
        compare(litChips(), [0])
        Show.take(Show.slides.get(3).key)
        compare(litChips(), [2])
        Show.take(Show.slides.get(5).key)
        compare(litChips(), [3])

        const missing = chips()[1]
        mouseMove(missing, 5, 5)
        verify(Qt.colorEqual(missing.color, "#337C66DC"))
        verify(!missing.ToolTip.visible)
        mouseClick(missing, 5, 5)
        compare(Live.textKey, Show.slides.get(5).key)
        Show.clearText()
        for (let i = 0; i < 4; ++i)
            Show.undo()
    }

    // Sixty one-slide groups: the chips scroll inside the header, the cells keep a third of the
    // grid, and a slide put on air far down is brought into view, its group's chip too.
    function test_longSongKeepsTheBoardInItsCard() {
        let text = ""
        for (let i = 1; i <= 60; ++i)
            text += "[Strofa " + i + "]\nRiga " + i + "\n\n"
        const id = Show.createSong("Sessanta parti", text)
        verify(id !== "")
        verify(Show.addSong(id))
        finishTransition()
        compare(chips().length, 60)
        const grid = child("grid")
        const card = child("blockCard")
        const header = child("header")
        tryVerify(() => grid.width > 0 && grid.width <= card.width)
        compare(grid.cellWidth, Math.floor(grid.width / 3))
        verify(header.width <= child("blockBody").width, header.width)
        const strip = child("chipStrip")
        verify(strip.x + strip.width <= header.width, strip.x + strip.width)
        verify(strip.contentWidth > strip.width)

        for (const row of [50, 3, 59]) {
            Show.take(Show.slides.get(row).key)
            const top = Math.floor(row / 3) * grid.cellHeight
            tryVerify(() => top >= grid.contentY
                            && top + grid.cellHeight <= grid.contentY + grid.height + 1,
                      1000, "row " + row + " in view")
            compare(litChips(), [row])
            const lit = chips()[row]
            verify(lit.x >= strip.contentX && lit.x + lit.width <= strip.contentX + strip.width,
                   "chip " + row + " at " + lit.x + " in view from " + strip.contentX)
        }
        Show.clearText()
        Show.undo()
    }

    function test_kindDecidesChipsSubtitleAndButtons_data() {
        return [
            { tag: "song", uid: "demo-2", chips: true, free: false },
            { tag: "Bible", uid: "demo-3", chips: false, free: false },
            { tag: "free", uid: "demo-1", chips: false, free: true }
        ]
    }

    function test_kindDecidesChipsSubtitleAndButtons(row) {
        Show.selectItem(row.uid)
        compare(child("blockTitle").text, board.info.titolo)
        compare(chips().length > 0, row.chips)
        compare(child("subtitle").visible, !row.chips)
        if (!row.chips)
            compare(child("subtitle").text, board.info.sottotitolo || "")
        for (const name of ["addText", "addComposition", "addFilesButton"])
            compare(child(name).visible, row.free, name)
        verify(Qt.colorEqual(child("typeBadge").color, Tema.tipoColore[board.info.tipo]))
        verify(!child("pendingImports").visible)
    }

    function test_selectionCount_data() {
        return [
            { tag: "three in a free block", uid: "demo-1", chosen: 3,
              text: "3 scelte · Ctrl+C copia · Canc toglie" },
            { tag: "three in a song", uid: "demo-2", chosen: 3, text: "3 scelte · Ctrl+C copia" },
            { tag: "one", uid: "demo-2", chosen: 1, text: "" },
            { tag: "none", uid: "demo-2", chosen: 0, text: "" }
        ]
    }

    function test_selectionCount(row) {
        Show.selectItem(row.uid)
        const keys = ["a", "b", "c"].slice(0, row.chosen).map(k => row.uid + "/" + k)
        UiState.selectedSlides = keys
        const count = child("selectionCount")
        compare(count.visible, row.text !== "")
        if (row.text !== "")
            compare(count.text, row.text)
    }

    function test_textButtonAddsATextSlide() {
        Show.selectItem("demo-1")
        const before = Show.slides.count
        mouseClick(child("addText"))
        compare(Show.slides.count, before + 1)
        compare(Show.slides.get(before).testo, "Testo")
        Show.undo()
    }

    function test_sliderEditsPerRow() {
        const slider = child("sizeSlider")
        compare(slider.value, 3)
        mouseClick(slider, 2, slider.height / 2)
        compare(UiState.perRow, 8)
        mouseClick(slider, slider.width - 2, slider.height / 2)
        compare(UiState.perRow, 2)
        // The binding holds after the operator moved it.
        UiState.perRow = 5
        compare(slider.value, 5)
        compare(slider.ToolTip.text, "Dimensione delle slide (Ctrl+Più / Ctrl+Meno)")
    }

    function test_inputCompositionThenTheEditor() {
        Show.selectItem("demo-1")
        const menu = child("compMenu")
        const inputs = child("compInputs")
        compare(entryTexts(inputs), ["Un ingresso a tutto schermo", "Due affiancati",
                                     "Riquadro nell'angolo", "Quattro in griglia"])
        const before = Show.slides.count
        entry(inputs, "Due affiancati").triggered()
        compare(Show.slides.count, before + 1)
        const slide = Show.slides.get(before)
        verify(slide.composizione)
        const tiles = slide.stile.elementi
        compare(tiles.length, 2)
        compare(tiles.map(t => [t.tipo, t.x, t.y, t.w, t.h]),
                [["ingresso", 40, 280, 900, 506], ["ingresso", 980, 280, 900, 506]])
        compare(editorSpy.count, 1)
        compare(editorSpy.signalArguments[0][0], "demo-1")
        compare(editorSpy.signalArguments[0][1], slide.key)

        entry(menu, "Vuota").triggered()
        compare(Show.slides.count, before + 2)
        compare(Show.slides.get(before + 1).stile.elementi || [], [])
        compare(editorSpy.signalArguments[1][1], Show.slides.get(before + 1).key)
        Show.undo()
        Show.undo()
    }

    function test_templatesForCompositions() {
        Show.selectItem("demo-1")
        const from = child("compFrom")
        const wanted = Show.templates.filter(t => !t.uso || t.uso === "slide").map(t => t.nome)
        verify(wanted.length > 0)
        verify(wanted.length < Show.templates.length, "some templates are for other uses")
        compare(entryTexts(from), wanted)

        const id = Show.newTemplate("Zeta di prova")
        verify(id !== "")
        compare(entryTexts(from).indexOf("Zeta di prova") >= 0, true)
        const before = Show.slides.count
        entry(from, "Zeta di prova").triggered()
        compare(Show.slides.count, before + 1)
        verify(Show.slides.get(before).composizione)
        compare(editorSpy.signalArguments[0][1], Show.slides.get(before).key)
        Show.undo()
        verify(Show.deleteTemplate(id))
        compare(entryTexts(from), wanted)
    }

    function test_chosenFilesGoIntoTheBlock() {
        Show.selectItem("demo-1")
        const before = Show.slides.count
        const files = [fixture.writePicture("scelta-1.png", 32, 18),
                       fixture.writePicture("scelta-2.png", 32, 18)]
        child("addFiles").takeFiles(files)
        compare(Show.slides.count, before + 2)
        compare(Show.slides.get(before).tipoMedia, "immagine")
        compare(Show.slides.get(before + 1).tipoMedia, "immagine")
        Show.undo()
        compare(Show.slides.count, before)
    }

    function test_titleDoubleClickRenamesFreeBlocks() {
        Show.selectItem("demo-2")
        mouseDoubleClickSequence(child("blockTitle"), 5, 5)
        compare(askSpy.count, 0)

        Show.selectItem("demo-1")
        finishTransition()
        mouseDoubleClickSequence(child("blockTitle"), 5, 5)
        compare(askSpy.count, 1)
        const args = askSpy.signalArguments[0]
        compare([args[0], args[1], args[2]], ["Rinomina blocco", "Nome", "Benvenuti"])
        // The prompt answers later, when another block may be current.
        Show.selectItem("demo-2")
        args[3]("Accoglienza")
        compare(Show.items.get(0).titolo, "Accoglienza")
        Show.undo()
    }
}
