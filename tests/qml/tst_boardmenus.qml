import QtQuick
import QtQuick.Window
import QtTest
import Quorvella
import "boardcells.js" as Boards

// The slide board's blank-area and slide menus on the demo event with the real core. The free
// block demo-1 gets, after its first slide: a picture, a video, an empty composition and the text
// slides "Uno", "Due" and "Tre" (the last with a style of its own).
PatientTestCase {
    id: testCase
    name: "BoardMenus"
    when: windowShown

    property Window ground: null
    property Item board: null
    property var freeKeys: []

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

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: askSpy; target: UiState; signalName: "askText" }
    SignalSpy { id: templateSpy; target: UiState; signalName: "openTemplateEditor" }
    SignalSpy { id: messages; target: Show; signalName: "message" }

    function initTestCase() {
        fixture.setMac(false)
        fixture.seedFirstRun()
        Show.openEvent("demo")
        compare(Show.eventId, "demo")
        const rundown = Show.currentScaletta
        fixture.addFreeSlide(rundown, "demo-1", "p1", "immagine", "", "media/foto.png")
        fixture.addFreeSlide(rundown, "demo-1", "v1", "video", "", "media/clip.mp4")
        Show.addComposition("demo-1", "")
        for (const text of ["Uno", "Due", "Tre"])
            fixture.addFreeSlide(rundown, "demo-1", "t" + text, "testo", text, "")
        Show.selectItem("demo-1")
        Show.editSlide("demo-1", "demo-1/tTre", "Tre", { "dimensione": 90 })
        compare(Show.slides.count, 7)
        for (let i = 0; i < 7; ++i)
            freeKeys.push(Show.slides.get(i).key)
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
        Show.selectItem("demo-1")
        UiState.selectedSlides = []
        Boards.blockShown(testCase, board, Show.slides)
        askSpy.clear()
        templateSpy.clear()
        messages.clear()
        compare(Show.slides.count, 7)
    }

    function cleanup() {
        for (const menu of openMenus())
            menu.close()
        tryVerify(() => openMenus().length === 0)
    }

    function cellAt(grid, row) {
        grid.forceLayout()
        const cell = grid.itemAtIndex(row)
        verify(cell, "cell " + row)
        return cell
    }

    function thumbAt(row, where) {
        return findChild(cellAt(findChild(where || board, "grid"), row), "slideThumb")
    }

    function menuOf(row, where) {
        return findChild(cellAt(findChild(where || board, "grid"), row), "slideMenu")
    }

    function openMenus() {
        const menus = [findChild(board, "blankMenu")]
        const grid = findChild(board, "grid")
        for (let row = 0; row < Show.slides.count; ++row) {
            const cell = grid.itemAtIndex(row)
            if (cell)
                menus.push(findChild(cell, "slideMenu"))
        }
        return menus.filter(m => m && m.visible)
    }

    function rightClick(row, modifiers) {
        mouseClick(thumbAt(row), 30, 30, Qt.RightButton, modifiers || Qt.NoModifier)
        const menu = menuOf(row)
        // Its entries are clicked once it has come to rest.
        tryVerify(() => menu.opened)
        return menu
    }

    // An entry by its text before the key hint.
    function entry(menu, text) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item && item.text !== undefined && item.text.split("\t")[0] === text)
                return item
        }
        return null
    }

    // Each expectation: [text, shown, enabled]; enabled counts only for shown entries.
    function checkEntries(menu, expected) {
        for (const [text, shown, enabled] of expected) {
            const item = entry(menu, text)
            verify(item, "entry " + text)
            compare(item.visible, shown, text + " shown")
            compare(item.height > 0, shown, text + " takes room")
            if (shown)
                compare(item.enabled, enabled, text + " enabled")
        }
    }

    function test_rightPressPicksTheMenu() {
        UiState.perRow = 4
        const grid = findChild(board, "grid")
        const blank = findChild(board, "blankMenu")
        grid.forceLayout()
        // Empty space below the last row.
        mouseClick(grid, 20, grid.cellHeight * 2 + 20, Qt.RightButton)
        tryVerify(() => blank.visible)
        blank.close()
        tryVerify(() => !blank.visible)

        // On a thumbnail: that slide's menu, with the slide chosen.
        const menu = rightClick(4)
        verify(!blank.visible)
        compare(UiState.selectedSlides, [freeKeys[4]])
        menu.close()
        tryVerify(() => !menu.visible)

        // On a cell's margin outside its thumbnail: neither.
        const cell = cellAt(grid, 1)
        mouseClick(cell, 2, 2, Qt.RightButton)
        wait(50)
        compare(openMenus().length, 0)
    }

    function test_slideMenuEntries_data() {
        return [
            { tag: "picture", row: 1, entries: [
                  ["Modifica slide…", true, false], ["Taglia il video e ripetizione…", false],
                  ["Modifica tutto il blocco…", false], ["Modifica il template…", true, false],
                  ["Duplica", true, true], ["Torna al template", true, false],
                  ["Salva come template…", false], ["Togli dal blocco", true, true] ] },
            { tag: "video", row: 2, entries: [
                  ["Modifica slide…", false], ["Taglia il video e ripetizione…", true, true] ] },
            { tag: "composition", row: 3, entries: [
                  ["Modifica slide…", true, true], ["Salva come template…", true, true],
                  ["Torna al template", false], ["Modifica il template…", false] ] },
            { tag: "text with its own style", row: 6, entries: [
                  ["Modifica slide…", true, true], ["Torna al template", true, true],
                  ["Modifica il template…", true, true], ["Incolla dopo questa", true, true] ] }
        ]
    }

    function test_slideMenuEntries(row) {
        Show.copySlides("demo-1", [freeKeys[0]])
        checkEntries(rightClick(row.row), row.entries)
    }

    function test_entriesOfOtherKinds_data() {
        return [
            { tag: "song", uid: "demo-2", paste: true, song: true },
            { tag: "Bible", uid: "demo-3", paste: false, song: false }
        ]
    }

    function test_entriesOfOtherKinds(row) {
        Show.copySlides("demo-1", [freeKeys[0]])
        verify(Show.canPaste)
        Show.selectItem(row.uid)
        Boards.blockShown(testCase, board, Show.slides)
        checkEntries(rightClick(0), [
            ["Incolla dopo questa", true, row.paste], ["Modifica tutto il blocco…", row.song, true],
            ["Duplica", false], ["Togli dal blocco", false], ["Copia", true, true]])
        menuOf(0).close()

        const grid = findChild(board, "grid")
        const blank = findChild(board, "blankMenu")
        mouseClick(grid, 20, grid.height - 10, Qt.RightButton)
        tryVerify(() => blank.visible)
        checkEntries(blank, [
            ["Incolla in fondo", true, row.paste], ["Aggiungi una slide di testo", false],
            ["Rinomina il blocco…", false], ["Modifica il template…", true, true]])
        entry(blank, "Modifica il template…").triggered()
        compare(templateSpy.signalArguments[0][0], board.info.template)
    }

    function test_copyAndRemoveFollowTheChoice() {
        for (const row of [4, 5, 6])
            mouseClick(thumbAt(row), 30, 30, Qt.LeftButton, Qt.ControlModifier)
        // Outside the choice: that slide alone.
        let menu = rightClick(1)
        compare(entry(menu, "Copia").text, "Copia\tCtrl+C")
        compare(entry(menu, "Togli dal blocco").text, "Togli dal blocco\tCanc")
        compare(entry(menu, "Incolla dopo questa").text, "Incolla dopo questa\tCtrl+V")
        menu.close()
        tryVerify(() => !menu.visible)

        UiState.selectedSlides = []
        for (const row of [4, 5, 6])
            mouseClick(thumbAt(row), 30, 30, Qt.LeftButton, Qt.ControlModifier)
        compare(UiState.selectedSlides.length, 3)
        menu = rightClick(5)
        compare(UiState.selectedSlides.length, 3)
        compare(entry(menu, "Copia 3 slide").text, "Copia 3 slide\tCtrl+C")
        compare(entry(menu, "Togli 3 slide").text, "Togli 3 slide\tCanc")
        entry(menu, "Togli 3 slide").triggered()
        compare(Show.slides.count, 4)
        compare(UiState.selectedSlides, [])
        Show.undo()
        compare(Show.slides.count, 7)
    }

    // Rows chosen as 5, then 2: both copies, in block order, right after row 2.
    function test_duplicatePutsTheCopiesAfterTheLastChosen() {
        mouseClick(thumbAt(5), 30, 30, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(thumbAt(2), 30, 30, Qt.LeftButton, Qt.ControlModifier)
        entry(rightClick(2), "Duplica").triggered()
        compare(Show.slides.count, 9)
        const keys = []
        for (let i = 0; i < 9; ++i)
            keys.push(Show.slides.get(i).key)
        compare(keys.slice(0, 3), freeKeys.slice(0, 3))
        compare(keys.slice(5), freeKeys.slice(3))
        verify(freeKeys.indexOf(keys[3]) < 0 && freeKeys.indexOf(keys[4]) < 0)
        compare(Show.slides.get(3).tipoMedia, "video")
        compare(Show.slides.get(4).testo, "Due")
        Show.undo()
    }

    function test_backToTheTemplateKeepsTheText() {
        entry(rightClick(6), "Torna al template").triggered()
        const slide = Show.slides.get(6)
        compare(slide.testo, "Tre")
        compare(Object.keys(slide.stile || {}).length, 0)
        Show.undo()
        compare(Show.slides.get(6).stile.dimensione, 90)
    }

    function test_compositionSavedAsTemplate() {
        entry(rightClick(3), "Salva come template…").triggered()
        compare(askSpy.count, 1)
        const args = askSpy.signalArguments[0]
        compare([args[0], args[1], args[2]], ["Salva la composizione come template", "Nome",
                                              "Composizione"])
        args[3]("Composizione vuota")
        const made = Show.templates.filter(t => t.nome === "Composizione vuota")
        compare(made.length, 1)
        compare(Show.templateData(made[0].id).elementi, [])
        verify(Show.deleteTemplate(made[0].id))
    }

    function test_pasteAtTheEndOfAnEmptyBlock() {
        Show.copySlides("demo-1", [freeKeys[4]])
        Show.addEmptyBlock()
        Boards.blockShown(testCase, board, Show.slides)
        compare(Show.slides.count, 0)
        const grid = findChild(board, "grid")
        const blank = findChild(board, "blankMenu")
        mouseClick(grid, 40, 40, Qt.RightButton)
        tryVerify(() => blank.visible)
        checkEntries(blank, [["Incolla in fondo", true, true], ["Aggiungi una slide di testo", true, true],
                             ["Aggiungi una composizione", true, true],
                             ["Aggiungi immagini, video o presentazioni…", true, true],
                             ["Rinomina il blocco…", true, true]])
        compare(entry(blank, "Incolla in fondo").text, "Incolla in fondo\tCtrl+V")
        entry(blank, "Incolla in fondo").triggered()
        compare(Show.slides.count, 1)
        compare(Show.slides.get(0).testo, "Uno")
        Show.undo()
        Show.undo()
    }

    // The window keeps the text of its own copy; a duplicate replaces the core's clipboard, so a
    // later paste must not bring the duplicated slides.
    function test_pasteAfterADuplicateBringsNoSlides() {
        const window = createTemporaryObject(controlComponent, testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
        findChild(window, "focusSink").forceActiveFocus()
        waitForRendering(window.contentItem)

        UiState.selectedSlides = [freeKeys[4]]
        fixture.keyClick(window, Qt.Key_C, Qt.ControlModifier)
        verify(window.copiedText !== "")

        const cell = cellAt(findChild(window, "grid"), 5)
        mouseClick(findChild(cell, "slideThumb"), 30, 30, Qt.RightButton)
        const menu = findChild(cell, "slideMenu")
        tryVerify(() => menu.visible)
        entry(menu, "Duplica").triggered()
        menu.close()
        compare(Show.slides.count, 8)
        compare(window.copiedText, "")

        const blocks = Show.items.count
        fixture.keyClick(window, Qt.Key_V, Qt.ControlModifier)
        if (Show.items.count > blocks)
            Show.undo()
        Show.selectItem("demo-1")
        compare(Show.slides.count, 8)
        Show.undo()
        compare(Show.slides.count, 7)
    }
}
