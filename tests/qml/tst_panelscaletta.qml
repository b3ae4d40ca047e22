import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella
import "panels.js" as Panels

// The rundown panel in the director window's side panel, with the real core on the test event
// "Convegno": rundowns "Mattina" (L1 free, C1 song "inno") and "Pomeriggio" (C2) of "Giorno 1",
// "Domenica" (D1, D2 free) of "Giorno 2".
PatientTestCase {
    id: testCase
    name: "PanelScaletta"
    when: windowShown

    property var window: null

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: scalettaDialogs; target: UiState; signalName: "openScalettaDialog" }
    SignalSpy { id: songDialogs; target: UiState; signalName: "openSongDialog" }
    SignalSpy { id: exports; target: UiState; signalName: "openExport" }

    function doc() {
        return findChild(findChild(window, "sidePanel"), "panelBody").item
    }

    function part(name) {
        const found = findChild(doc(), name)
        verify(found, name)
        return found
    }

    function row(i) {
        return part("scaletta_" + i)
    }

    function block(key) {
        const list = part("blocks")
        tryVerify(() => findChild(list, "block_" + key) !== null, 60000, key)
        const found = findChild(list, "block_" + key)
        waitForItemPolished(found)
        return found
    }

    function entry(menu, name) {
        for (let i = 0; i < menu.count; ++i) {
            const e = menu.itemAt(i)
            if (e && e.objectName === name)
                return e
        }
        return null
    }

    function initTestCase() {
        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function init() {
        UiState.dialogs = 0
        UiState.panel = "scaletta"
        const panel = findChild(window, "sidePanel")
        tryVerify(() => doc() !== null, 60000)
        waitForRest(panel)
        scalettaDialogs.clear()
        songDialogs.clear()
        exports.clear()
    }

    function cleanup() {
        UiState.panel = ""
        tryVerify(() => doc() === null, 60000)
        Show.clearText()
        while (Show.canUndo)
            Show.undo()
        Show.selectScaletta(0)
        Panels.closeSheets(testCase, window)
        tryCompare(UiState, "dialogs", 0)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_rundownRows() {
        compare(part("scalettaHeading").text, "Scalette di «Convegno»")
        compare(row(0).title, "Giorno 1 · Mattina")
        compare(row(0).subtitle, "2 blocchi")
        compare(row(1).title, "Giorno 1 · Pomeriggio")
        compare(row(2).title, "Giorno 2 · Domenica")
        verify(row(0).on)
        verify(!row(1).on)
    }

    function test_clickAndDoubleClick() {
        mouseClick(row(1))
        compare(Show.currentScaletta, 1)
        verify(row(1).on)
        mouseDoubleClickSequence(row(2))
        compare(Show.currentScaletta, 2)
        compare(scalettaDialogs.count, 1)
        compare(scalettaDialogs.signalArguments[0][0], 2)
    }

    function test_rightClickSelectsFirst() {
        mouseClick(row(2), 100, 20, Qt.RightButton)
        compare(Show.currentScaletta, 2)
        const menu = row(2).menu
        tryCompare(menu, "opened", true)
        compare(entry(menu, "removeScaletta").enabled, true)
    }

    // "altro" names its own row without choosing it; the copy lands at the end of its day.
    function test_altroDuplicatesItsOwnRow() {
        const altro = findChild(row(1), "altro")
        mouseClick(altro)
        compare(Show.currentScaletta, 0, "not selected")
        const menu = row(1).menu
        tryCompare(menu, "opened", true)
        compare(entry(menu, "duplicateScaletta").text, "Duplica")
        entry(menu, "duplicateScaletta").triggered()
        compare(Show.scalette.count, 4)
        compare(Show.scalette.get(2).nome, "Pomeriggio (copia)")
        compare(Show.scalette.get(2).giorno, "Giorno 1")
        compare(Show.currentScaletta, 2)
        tryCompare(row(2), "title", "Giorno 1 · Pomeriggio (copia)")
        verify(row(2).on)
    }

    function test_renameAsksTheDialogForItsRow() {
        const menu = row(2).menu
        entry(menu, "renameScaletta").triggered()
        compare(scalettaDialogs.signalArguments[0][0], 2)
        compare(Show.currentScaletta, 0)
        Panels.closeSheets(testCase, window)
        mouseClick(part("addScaletta"))
        compare(scalettaDialogs.signalArguments[1][0], -1)
    }

    function test_removeIsOneUndoStep() {
        const menu = row(1).menu
        entry(menu, "removeScaletta").triggered()
        compare(Show.scalette.count, 2)
        compare(Show.undoText, "Elimina scaletta")
        compare(row(1).title, "Giorno 2 · Domenica")
        Show.undo()
        compare(Show.scalette.count, 3)
    }

    function test_removeDisabledForTheOnlyRundown() {
        Show.removeScaletta(2)
        Show.removeScaletta(1)
        compare(Show.scalette.count, 1)
        const menu = row(0).menu
        compare(entry(menu, "removeScaletta").enabled, false)
    }

    function test_blockRows() {
        const l1 = block("L1")
        const c1 = block("C1")
        compare(l1.title, Show.items.get(0).titolo)
        compare(l1.iconName, "immagine")
        compare(c1.iconName, "musica")
        verify(l1.on)
        const blockMenu = c1.menu
        verify(blockMenu, "the row holds its block menu")
        compare(blockMenu.index, 1)
        compare(blockMenu.item.tipo, "canzone")
    }

    function test_onAirDot() {
        Show.selectItem("C1")
        Show.take(Show.slides.get(0).key)
        const dot = findChild(block("C1"), "onAir")
        tryCompare(dot, "visible", true)
        compare(dot.width, 8)
        compare(dot.color, Tema.live)
        verify(!findChild(block("L1"), "onAir").visible)
        Show.clearText()
        tryCompare(dot, "visible", false)
    }

    function test_doubleClick_data() {
        return [
            { tag: "song", key: "C1", asks: true },
            { tag: "free", key: "L1", asks: false }
        ]
    }

    function test_doubleClick(data) {
        Show.selectItem(data.key === "C1" ? "L1" : "C1")
        mouseDoubleClickSequence(block(data.key), 60, 20)
        compare(Show.currentUid, data.key)
        compare(songDialogs.count, data.asks ? 1 : 0)
        if (data.asks)
            compare(songDialogs.signalArguments[0][0], "inno")
    }

    function test_emptyBlockInAnEmptyRundownComesFirst() {
        Show.addScaletta("Giorno 3", "Vuota")
        const last = Show.scalette.count - 1
        Show.selectScaletta(last)
        tryCompare(Show.items, "count", 0)
        compare(part("exportScaletta").enabled, false)
        mouseClick(part("addEmptyBlock"))
        compare(Show.items.count, 1)
        compare(Show.items.get(0).titolo, "Blocco vuoto")
        compare(Show.currentUid, Show.items.get(0).key)
        verify(part("exportScaletta").enabled)
    }

    function test_exportWithoutSongs() {
        Show.selectScaletta(2)
        mouseClick(part("exportScaletta"))
        compare(exports.count, 1)
        compare(exports.signalArguments[0][0], [])
        compare(exports.signalArguments[0][1], "Scaletta Convegno · Giorno 2 Domenica")
        compare(exports.signalArguments[0][2], "Convegno · Giorno 2 Domenica")
        const dialog = findChild(window, "exportDialog")
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog, "exportSummary").text, "Scaletta Convegno · Giorno 2 Domenica · 0 canzoni")
        compare(findChild(dialog, "exportMain").text, "Salva il PDF…")
        compare(findChild(dialog, "exportMain").enabled, false)
    }

    // A song twice in one rundown is exported once.
    function test_exportOnceEach() {
        Show.selectItem("C1")
        verify(Show.addSong("inno"))
        mouseClick(part("exportScaletta"))
        compare(exports.signalArguments[0][0], ["inno"])
    }
}
