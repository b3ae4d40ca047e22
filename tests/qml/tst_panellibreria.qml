import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella
import "panels.js" as Panels

// The song library panel in the director window's side panel, with the real core on the test
// library ("Inno", used by blocks C1 and C2) and two songs of its own by "José Rossi".
PatientTestCase {
    id: testCase
    name: "PanelLibreria"
    when: windowShown

    property var window: null
    property var made: []

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: toasts; target: UiState; signalName: "toast" }
    SignalSpy { id: exports; target: UiState; signalName: "openExport" }
    SignalSpy { id: songDialogs; target: UiState; signalName: "openSongDialog" }

    function doc() {
        return findChild(findChild(window, "sidePanel"), "panelBody").item
    }

    function part(name) {
        const found = findChild(doc(), name)
        verify(found, name)
        return found
    }

    function menu(name) {
        const data = doc().data
        for (let i = 0; i < data.length; ++i) {
            const child = data[i]
            if (child.objectName === name)
                return child
        }
        return null
    }

    function entry(m, name) {
        for (let i = 0; i < m.count; ++i) {
            const e = m.itemAt(i)
            if (e && (e.objectName === name || (e.subMenu && e.subMenu.objectName === name)))
                return e
        }
        return null
    }

    function card(id) {
        const list = part("songList")
        tryVerify(() => findChild(list, "song_" + id) !== null, 60000, id)
        const row = findChild(list, "song_" + id)
        waitForItemPolished(row)
        return findChild(row, "card")
    }

    function area(id) {
        return findChild(card(id), "cardArea")
    }

    function shownTitles() {
        return doc().shownRows.map(i => Show.songs.get(i).titolo)
    }

    // The titles the list's cards draw; a delegate waiting for reuse has no song name.
    function cardTitles() {
        const rows = part("songList").contentItem.children
        const titles = []
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].objectName.startsWith("song_"))
                titles.push(findChild(rows[i], "songTitle").text)
        }
        return titles
    }

    function initTestCase() {
        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    // Made anew for every test: the cleanup's undo takes them away with the test's own steps.
    function init() {
        made = [Show.createSong("Perché tu sei", "Autori: José Rossi\n\n[Strofa 1]\nSanto"),
                Show.createSong("Città di luce", "Autori: José Rossi\n\n[Strofa 1]\nLuce")]
        compare(Show.songs.count, 3)
        UiState.dialogs = 0
        UiState.panel = "libreria"
        const panel = findChild(window, "sidePanel")
        tryVerify(() => doc() !== null, 60000)
        waitForRest(panel)
        toasts.clear()
        exports.clear()
        songDialogs.clear()
    }

    function cleanup() {
        for (const name of ["addMenu", "songMenu"]) {
            const m = doc() ? menu(name) : null
            if (m && m.opened)
                m.close()
        }
        UiState.panel = ""
        tryVerify(() => doc() === null, 60000)
        UiState.dragPayload = null
        while (Show.canUndo)
            Show.undo()
        Show.selectScaletta(0)
        Panels.closeSheets(testCase, window)
        tryCompare(UiState, "dialogs", 0)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_filter_data() {
        return [
            { tag: "nothing", text: "", titles: ["Città di luce", "Inno", "Perché tu sei"] },
            { tag: "without accent", text: "perche", titles: ["Perché tu sei"] },
            { tag: "capitals", text: "CITTA", titles: ["Città di luce"] },
            { tag: "title into authors", text: "luce jose", titles: ["Città di luce"] },
            { tag: "accent typed", text: "josé", titles: ["Città di luce", "Perché tu sei"] },
            { tag: "blanks", text: "   ", titles: ["Città di luce", "Inno", "Perché tu sei"] },
            { tag: "very long", text: "x".repeat(10000), titles: [] }
        ]
    }

    function test_filter(data) {
        const field = part("filterField")
        compare(field.placeholderText, "Filtra le 3 canzoni…")
        field.text = data.text
        compare(doc().filter, UiState.fold(data.text.trim()))
        compare(shownTitles().sort(), data.titles)
        tryCompare(part("songList"), "count", data.titles.length)
        tryVerify(() => cardTitles().sort().join("|") === data.titles.join("|"), 60000,
                  cardTitles().join("|"))
    }

    // Keys that take rows away and bring others back: the cards that stay and the reused ones
    // show the songs of their rows, never a song that went before.
    function test_filterKeysReuseCards() {
        const field = part("filterField")
        for (const step of [
                 { text: "p", titles: ["Perché tu sei"] },
                 { text: "", titles: ["Città di luce", "Inno", "Perché tu sei"] },
                 { text: "c", titles: ["Città di luce", "Perché tu sei"] },
                 { text: "ci", titles: ["Città di luce"] },
                 { text: "i", titles: ["Città di luce", "Inno", "Perché tu sei"] },
                 { text: "inno", titles: ["Inno"] }]) {
            field.text = step.text
            tryCompare(part("songList"), "count", step.titles.length)
            tryVerify(() => cardTitles().sort().join("|") === step.titles.join("|"), 60000,
                      step.text + ": " + cardTitles().join("|"))
        }
    }

    function test_filterFollowsFocus() {
        const field = part("filterField")
        field.forceActiveFocus()
        tryCompare(UiState, "searchFocused", true)
        field.focus = false
        tryCompare(UiState, "searchFocused", false)
    }

    // The window's Esc shortcut takes the key first, text or not.
    function test_escapeClosesThePanel() {
        const field = part("filterField")
        field.forceActiveFocus()
        field.text = "inno"
        fixture.keyClick(window, Qt.Key_Escape, Qt.NoModifier)
        compare(UiState.panel, "")
    }

    function test_addButtonToasts() {
        Show.selectItem("L1")
        mouseClick(findChild(card("inno"), "addSong"))
        compare(Show.items.get(1).tipo, "canzone")
        compare(Show.currentUid, Show.items.get(1).key)
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "Aggiunta: Inno")
    }

    function test_menuAddsWithoutToast() {
        const m = menu("songMenu")
        mouseClick(area("inno"), 60, 20, Qt.RightButton)
        tryCompare(m, "opened", true)
        const before = Show.items.count
        entry(m, "addToScaletta").triggered()
        compare(Show.items.count, before + 1)
        compare(toasts.count, 0)
    }

    function test_pickAndExport() {
        mouseClick(area(made[1]), 60, 20, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(area("inno"), 60, 20, Qt.LeftButton, Qt.ControlModifier)
        compare(doc().picked, [made[1], "inno"])
        const add = menu("addMenu")
        const item = entry(add, "exportSongs")
        compare(item.text, "Esporta le 2 canzoni scelte…")
        item.triggered()
        compare(exports.signalArguments[0][0], [made[1], "inno"])
        compare(exports.signalArguments[0][1], "Canzoni scelte")
        compare(exports.signalArguments[0][2], "")

        // The song menu of a chosen song exports the choice; of another, that song alone.
        const m = menu("songMenu")
        m.openFor("inno", "Inno")
        compare(entry(m, "exportSong").text, "Esporta le 2 scelte…")
        m.close()
        m.openFor(made[0], "Perché tu sei")
        compare(entry(m, "exportSong").text, "Esporta…")
        entry(m, "exportSong").triggered()
        compare(exports.signalArguments[1][0], [made[0]])
        compare(exports.signalArguments[1][1], "Perché tu sei")
        Panels.closeSheets(testCase, window)

        // A Ctrl-click again takes the song out; a plain click empties the choice.
        mouseClick(area("inno"), 60, 20, Qt.LeftButton, Qt.ControlModifier)
        compare(doc().picked, [made[1]])
        mouseClick(area("inno"), 60, 20)
        compare(doc().picked, [])
        compare(entry(add, "exportSongs").text, "Esporta tutte le canzoni…")
        entry(add, "exportSongs").triggered()
        compare(exports.signalArguments[2][0], Show.allSongIds())
        compare(exports.signalArguments[2][1], "Tutta la libreria")
    }

    function test_oneChosenSongExportsAlone() {
        mouseClick(area("inno"), 60, 20, Qt.LeftButton, Qt.ControlModifier)
        const m = menu("songMenu")
        m.openFor("inno", "Inno")
        compare(entry(m, "exportSong").text, "Esporta…")
        entry(m, "exportSong").triggered()
        compare(exports.signalArguments[0][0], ["inno"])
        compare(exports.signalArguments[0][1], "Inno")
    }

    function test_doubleClickOpensTheSong() {
        mouseDoubleClickSequence(area("inno"), 60, 20)
        compare(songDialogs.count, 1)
        compare(songDialogs.signalArguments[0][0], "inno")
    }

    function test_deleteSubmenu() {
        const m = menu("songMenu")
        const sub = entry(m, "deleteMenu").subMenu
        m.openFor(made[1], "Città di luce")
        sub.aboutToShow()
        compare(entry(sub, "confirmDelete").text, "Sì, elimina «Città di luce»")
        m.close()
        m.openFor("inno", "Inno")
        sub.aboutToShow()
        compare(entry(sub, "confirmDelete").text, "Sì, elimina (toglie anche 2 blocchi dalle scalette)")
        entry(sub, "confirmDelete").triggered()
        compare(Show.songs.indexOfKey("inno"), -1)
        compare(Show.items.indexOfKey("C1"), -1)
        Show.undo()
        compare(Show.songs.indexOfKey("inno") >= 0, true)
        compare(Show.items.indexOfKey("C1"), 1)
        Show.selectScaletta(1)
        compare(Show.items.indexOfKey("C2"), 0)
    }

    function test_emptyLibrary() {
        for (const id of Show.allSongIds())
            Show.deleteSong(id)
        compare(Show.songs.count, 0)
        tryCompare(part("emptyLibrary"), "visible", true)
        compare(part("emptyLibrary").text, "Nessuna canzone: usa «Aggiungi»")
        compare(entry(menu("addMenu"), "exportSongs").enabled, false)
    }

    function test_longTitleElides() {
        const id = Show.createSong("L".repeat(300), "[Strofa 1]\nx")
        const title = findChild(card(id), "songTitle")
        verify(title.truncated)
        verify(title.width < doc().width)
    }

    // Long authors are cut; the slide count stays whole beside them.
    function test_longAuthorsKeepTheSlideCount() {
        const id = Show.createSong("Lode", "Autori: " + "Giovanni Battista Rossi, ".repeat(12)
                                   + "\n\n[Strofa 1]\nUno\n\nDue")
        made.push(id)
        const authors = findChild(card(id), "songAuthors")
        const slides = findChild(card(id), "songSlides")
        tryVerify(() => authors.truncated)
        compare(slides.text, "2 slide")
        compare(slides.truncated, false)
        verify(slides.visible && slides.width >= slides.implicitWidth)
        const row = findChild(card(id), "songSubtitle")
        verify(slides.x + slides.width <= row.width + 0.5)
    }

    // A press and 20 px: the payload, the faded panel, the card above the window; dropped on the
    // rundown strip it lands at the insertion line, and every release brings it home.
    function test_dragIntoTheStrip() {
        const c = card("inno")
        const row = c.parent
        const a = findChild(c, "cardArea")
        const panel = findChild(window, "sidePanel")
        const start = a.mapToItem(window.contentItem, 60, 20)
        mousePress(window.contentItem, start.x, start.y)
        for (let i = 1; i <= 4; ++i)
            mouseMove(window.contentItem, start.x + 5 * i, start.y)
        tryVerify(() => UiState.dragPayload !== null)
        compare(UiState.dragPayload.tipo, "canzone")
        compare(UiState.dragPayload.id, "inno")
        verify(c.parent !== row, "lifted into the overlay")
        compare(c.parent, c.Overlay.overlay)
        compare(c.Drag.source, row)
        tryCompare(panel, "dragFade", 0.18)

        const strip = findChild(window, "scalettaStrip")
        const over = strip.mapToItem(window.contentItem, strip.width - 30, strip.height / 2)
        // The hot spot lies 20, 20 inside the card, which holds the pointer at 60, 20 + 20 px.
        // The first move over the strip enters it, the next one places the insertion line.
        mouseMove(window.contentItem, over.x + 44, over.y)
        wait(0)
        mouseMove(window.contentItem, over.x + 40, over.y)
        tryVerify(() => strip.dropIndex >= 0)
        const at = strip.dropIndex
        const before = Show.items.count
        mouseRelease(window.contentItem, over.x + 40, over.y)
        compare(Show.items.count, before + 1)
        compare(Show.items.get(at).tipo, "canzone")
        compare(UiState.dragPayload, null)
        compare(c.parent, row)
        compare(c.x, 0)
        compare(c.y, 0)
        tryCompare(panel, "dragFade", 1)
    }

    function test_plainClickClearsThePayload() {
        UiState.dragPayload = { "tipo": "canzone", "id": "x" }
        mouseClick(area("inno"), 60, 20)
        compare(UiState.dragPayload, null)
        compare(card("inno").x, 0)
    }
}
