import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Quorvella
import "copies.js" as Copies

// The backgrounds bar's frame with the real core: its height and grip, the category filter and
// buttons with their prompts, and files dropped on it. Ten pictures of the category "dieci" are
// imported once; the category names of each test are its own.
PatientTestCase {
    id: testCase
    name: "BackgroundsBar"
    when: windowShown

    Component {
        id: hostComponent
        Window {
            property alias bar: bar
            property alias column: column
            width: 1200
            height: 700
            visible: true
            color: Tema.bg
            // The work area's column: 600 px high, so maxH is 330.
            Item {
                id: column
                y: 50
                width: parent.width
                height: 600
                BackgroundsBar {
                    id: bar
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: implicitHeight
                }
            }
        }
    }

    Component {
        id: loneBar
        BackgroundsBar {}
    }

    Component {
        id: shortParent
        Item {
            property alias bar: inner
            height: 100
            BackgroundsBar { id: inner }
        }
    }

    SignalSpy { id: messages; target: Show; signalName: "message" }
    SignalSpy { id: listChanges; target: Show; signalName: "backgroundsChanged" }

    // The last text prompt asked for.
    property var asked: null
    Connections {
        target: UiState
        function onAskText(title, label, text, callback) {
            testCase.asked = { "title": title, "label": label, "text": text, "callback": callback }
        }
    }

    // The category at the moment the core's categories change.
    property string categoryAtChange: "-"
    Connections {
        target: Show
        function onBackgroundsChanged() { testCase.categoryAtChange = UiState.category }
    }

    property var host: null
    property var bar: null

    function initTestCase() {
        const urls = []
        for (let i = 0; i < 10; ++i)
            urls.push(fixture.writePicture("dieci" + i + ".png", 40 + i, 30))
        fixture.importBackgrounds(urls, "dieci")
        compare(keysIn("dieci").length, 10)
    }

    function init() {
        UiState.category = ""
        Settings.backgroundsBarHeight = 92
        asked = null
        messages.clear()
        listChanges.clear()
        host = createTemporaryObject(hostComponent, testCase)
        bar = host.bar
        waitForRendering(bar)
    }

    function cleanup() {
        Show.cancelBackgroundCopies()
        tryVerify(() => !Show.copyingBackgrounds, 60000)
        fixture.fileDragLeave()
        UiState.category = ""
        Settings.backgroundsBarHeight = 92
    }

    function child(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = child(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function grid() { return child(bar, "bgList") }
    function grip() { return child(bar, "grip") }

    function keysIn(category) {
        const keys = []
        for (let i = 0; i < Show.backgrounds.count; ++i) {
            const row = Show.backgrounds.get(i)
            if (category === "" || Array.from(row.categorie).indexOf(category) >= 0)
                keys.push(row.key)
        }
        return keys
    }

    // The keys the grid's cells show, in the grid's order.
    function shownKeys() {
        const keys = []
        const g = grid()
        g.forceLayout()
        for (let i = 0; i < g.count; ++i) {
            const cell = g.itemAtIndex(i)
            keys.push(cell ? cell.key : "?")
        }
        return keys
    }

    function gridWidth(width) {
        host.column.width += width - grid().width
        tryCompare(grid(), "width", width)
    }

    function test_heightLimits() {
        const lone = createTemporaryObject(loneBar, null)
        compare(lone.maxH, 495)
        const under = createTemporaryObject(shortParent, testCase)
        compare(under.bar.maxH, 92)
        compare(bar.maxH, 330)
    }

    function test_storedHeightIsClampedForShow_data() {
        return [
            { tag: "below", stored: 40, shown: 92 },
            { tag: "inside", stored: 150, shown: 150 },
            { tag: "above", stored: 1000, shown: 330 },
        ]
    }

    function test_storedHeightIsClampedForShow(data) {
        Settings.backgroundsBarHeight = data.stored
        compare(bar.height, data.shown)
        compare(Settings.backgroundsBarHeight, data.stored)
        // A lower window lowers the bar; the stored height comes back with the room.
        host.column.height = 150
        compare(bar.height, 92)
        host.column.height = 600
        compare(bar.height, data.shown)
        compare(Settings.backgroundsBarHeight, data.stored)
    }

    function test_gripDrag_data() {
        return [
            { tag: "30 up", dy: -30, stored: 122 },
            { tag: "below the minimum", dy: 25, stored: 92 },
            { tag: "beyond the maximum", dy: -400, stored: 330 },
            { tag: "a fraction", dy: -10.5, stored: 103 },
        ]
    }

    // The band follows the pointer: the drag is measured in window coordinates.
    function test_gripDrag(data) {
        const g = grip()
        compare(g.height, 9)
        compare(g.mapToItem(bar, 0, 0).y, -3)
        const root = host.contentItem
        const start = g.mapToItem(root, g.width / 2, g.height / 2)
        mousePress(root, start.x, start.y)
        for (let n = 1; n <= 5; ++n)
            mouseMove(root, start.x, start.y + data.dy * n / 5, 0, Qt.LeftButton)
        compare(Settings.backgroundsBarHeight, data.stored)
        compare(bar.height, data.stored)
        mouseRelease(root, start.x, start.y + data.dy)
        compare(Settings.backgroundsBarHeight, data.stored)
    }

    function test_hoverMovesNothing() {
        const g = grip()
        mouseMove(g, g.width / 2, 4)
        mouseMove(g, g.width / 2, 1)
        compare(Settings.backgroundsBarHeight, 92)
        compare(child(bar, "gripHandle").color, Tema.ink)
    }

    function test_doubleClickToggles_data() {
        return [
            // 10 shown in 500 px: 4 columns, 3 rows.
            { tag: "one row to all", stored: 92, category: "dieci", width: 500, expect: 248 },
            { tag: "96 still expands", stored: 96, category: "dieci", width: 500, expect: 248 },
            { tag: "97 collapses", stored: 97, category: "dieci", width: 500, expect: 92 },
            { tag: "narrow grid: a row each, up to maxH", stored: 92, category: "dieci",
              width: 100, expect: 330 },
            { tag: "none shown", stored: 92, category: "nessuna", width: 500, expect: 26 },
        ]
    }

    function test_doubleClickToggles(data) {
        UiState.category = data.category
        Settings.backgroundsBarHeight = data.stored
        gridWidth(data.width)
        mouseDoubleClickSequence(grip(), grip().width / 2, 4)
        compare(Settings.backgroundsBarHeight, data.expect)
        compare(bar.height, Math.max(92, data.expect))
    }

    function test_filterShowsTheChosenCategory() {
        compare(grid().count, Show.backgrounds.count)
        UiState.category = "dieci"
        compare(shownKeys(), keysIn("dieci"))
        // A background outside the category has no tile at all.
        compare(child(grid().contentItem, "tile-__logo__"), null)
        UiState.category = "nessuna"
        compare(grid().count, 0)
        verify(child(bar, "addTile").visible)
        UiState.category = ""
        compare(shownKeys(), keysIn(""))
    }

    function test_gridRunsRightToLeft() {
        UiState.category = "dieci"
        gridWidth(500)
        const g = grid()
        const first = g.itemAtIndex(0)
        const second = g.itemAtIndex(1)
        const fifth = g.itemAtIndex(4)
        // The width left over (4 px) lies at the left.
        compare(first.mapToItem(g, 0, 0).x, 500 - 124)
        compare(second.mapToItem(g, 0, 0).x, 500 - 248)
        compare(fifth.mapToItem(g, 0, 0).x, 500 - 124)
        compare(fifth.mapToItem(g, 0, 0).y, 74)
        compare(g.mapToItem(bar, 0, 0).y, 12)
        compare(g.height, bar.height - 18)
    }

    function test_categoryButtons() {
        const all = child(bar, "allButton")
        const dieci = child(bar, "cat-dieci")
        verify(all.on)
        verify(!dieci.on)
        mouseClick(dieci)
        compare(UiState.category, "dieci")
        verify(dieci.on && !all.on)
        mouseClick(all)
        compare(UiState.category, "")
    }

    function test_newCategory() {
        mouseClick(child(bar, "newCategoryButton"))
        compare(asked.title, "Nuova categoria di sfondi")
        compare(asked.label, "Nome")
        compare(asked.text, "")
        asked.callback("  Festa  ")
        verify(Show.categories.indexOf("Festa") >= 0)
        compare(UiState.category, "Festa")
        compare(grid().count, 0)
        verify(child(bar, "cat-Festa").on)

        // An existing name adds nothing and still switches to it.
        const before = Show.categories.length
        mouseClick(child(bar, "newCategoryButton"))
        asked.callback("dieci")
        compare(Show.categories.length, before)
        compare(UiState.category, "dieci")
        Show.deleteCategory("Festa")
    }

    function test_renameCategory_data() {
        return [
            { tag: "chosen", chosen: true }, { tag: "not chosen", chosen: false },
        ]
    }

    // The chosen category's backgrounds stay in view under the new name.
    function test_renameCategory(data) {
        const urls = [fixture.writePicture("rin1.png", 21, 13), fixture.writePicture("rin2.png", 22, 13)]
        fixture.importBackgrounds(urls, "Rinominare")
        const keys = keysIn("Rinominare")
        compare(keys.length, 2)
        UiState.category = data.chosen ? "Rinominare" : ""
        bar.askRenameCategory("Rinominare")
        compare(asked.title, "Rinomina categoria")
        compare(asked.text, "Rinominare")
        listChanges.clear()
        asked.callback("Rinominata")
        compare(UiState.category, data.chosen ? "Rinominata" : "")
        compare(keysIn("Rinominata"), keys)
        if (data.chosen)
            compare(shownKeys(), keys)
        verify(Show.categories.indexOf("Rinominare") < 0)
        for (const key of keys)
            Show.deleteBackground(key)
        Show.deleteCategory("Rinominata")
    }

    function test_renameToItsOwnNameDoesNothing_data() {
        return [ { tag: "same", text: "dieci" }, { tag: "spaces", text: "  dieci " }, { tag: "blank", text: "  " } ]
    }

    function test_renameToItsOwnNameDoesNothing(data) {
        UiState.category = "dieci"
        bar.askRenameCategory("dieci")
        listChanges.clear()
        asked.callback(data.text)
        compare(listChanges.count, 0)
        compare(UiState.category, "dieci")
        compare(keysIn("dieci").length, 10)
    }

    function test_categoryMenu() {
        Show.addCategory("Menu")
        const button = child(bar, "cat-Menu")
        // The row places its new button when it is next polished.
        tryVerify(() => button.x > 0)
        mouseClick(button, button.width / 2, button.height / 2, Qt.RightButton)
        compare(UiState.category, "")
        let menu = null
        for (let i = 0; i < button.data.length; ++i)
            if (button.data[i].objectName === "catMenu")
                menu = button.data[i]
        verify(menu)
        tryVerify(() => menu.opened)
        compare(menu.count, 2)
        compare(menu.itemAt(0).text, "Rinomina…")
        compare(menu.itemAt(1).text, "Elimina")
        compare(menu.itemAt(1).subMenu.itemAt(0).text, "Sì, elimina «Menu» (gli sfondi restano)")
        mouseClick(menu.itemAt(0))
        compare(asked.title, "Rinomina categoria")
        compare(asked.label, "Nome")
        compare(asked.text, "Menu")
        Show.deleteCategory("Menu")
    }

    function test_deleteChosenCategoryShowsAllFirst_data() {
        return [ { tag: "chosen", chosen: true }, { tag: "another chosen", chosen: false } ]
    }

    function test_deleteChosenCategoryShowsAllFirst(data) {
        const url = fixture.writePicture("via.png", 23, 13)
        fixture.importBackgrounds([url], "Via")
        Show.addCategory("Altra")
        UiState.category = data.chosen ? "Via" : "Altra"
        categoryAtChange = "-"
        bar.deleteCategory("Via")
        compare(categoryAtChange, data.chosen ? "" : "Altra")
        compare(UiState.category, data.chosen ? "" : "Altra")
        verify(Show.categories.indexOf("Via") < 0)
        // The background stays, in no category.
        const row = Show.backgrounds.get(Show.backgrounds.indexOfKey("via"))
        compare(row.key, "via")
        compare(Array.from(row.categorie), [])
        Show.deleteBackground("via")
        Show.deleteCategory("Altra")
    }

    function test_fileDrop_data() {
        return [
            { tag: "into the chosen category", category: "Arrivi", categories: ["Arrivi"] },
            { tag: "with all shown", category: "", categories: [] },
        ]
    }

    // Files from the system: one picture taken into the chosen category, a text file left out.
    function test_fileDrop(data) {
        if (data.category !== "")
            Show.addCategory(data.category)
        UiState.category = data.category
        const png = fixture.writePicture("arrivo.png", 33, 17)
        const txt = fixture.writeFile("nota.txt", "non è uno sfondo")
        const count = Show.backgrounds.count
        compare(bar.color, Tema.panel)
        verify(fixture.fileDrag(bar, 300, 50, [png, txt]))
        compare(bar.color, Qt.lighter(Tema.panel, 1.3))
        messages.clear()
        verify(fixture.fileDrop())
        compare(bar.color, Tema.panel)
        compare(messages.count, 1)
        compare(Copies.settled(testCase, Show, messages.signalArguments[0][0], messages),
                "Aggiunto 1 sfondo · non aggiunti: nota.txt")
        compare(Show.backgrounds.count, count + 1)
        const row = Show.backgrounds.get(Show.backgrounds.indexOfKey("arrivo"))
        compare(Array.from(row.categorie), data.categories)
        // Shown under the filter at once.
        verify(shownKeys().indexOf("arrivo") >= 0)
        Show.deleteBackground("arrivo")
        if (data.category !== "")
            Show.deleteCategory(data.category)
    }

    // A video too large to copy at once: the bar shows how far the copy is and stops it on
    // "Annulla", leaving no background behind.
    function test_largeDropShowsTheCopy() {
        const video = fixture.writeSparseFile("grande.mp4", 1024)
        verify(video !== "")
        const count = Show.backgrounds.count
        const tile = child(bar, "copyTile")
        verify(!tile.visible)
        verify(fixture.fileDrag(bar, 300, 50, [video]))
        messages.clear()
        verify(fixture.fileDrop())
        compare(messages.signalArguments[0][0], "Sfondi in copia: 1")
        verify(tile.visible)
        tryCompare(tile, "width", 96)
        compare(tile.height, 66)
        // The bar follows the core's notices of progress, not each read of it.
        tryVerify(() => child(tile, "copyBar").width > 0, 60000)
        verify(/^Copia \d+%$/.test(child(tile, "copyProgress").text),
               child(tile, "copyProgress").text)
        mouseClick(child(tile, "cancelCopies"))
        tryVerify(() => !Show.copyingBackgrounds, 60000)
        verify(!tile.visible)
        compare(messages.signalArguments[messages.count - 1][0],
                "Aggiunti 0 sfondi · non aggiunti: grande.mp4 (copia annullata)")
        compare(Show.backgrounds.count, count)
    }

    function test_fileDragLeavingRestoresTheColour() {
        verify(fixture.fileDrag(bar, 300, 50, [fixture.writePicture("via2.png", 24, 13)]))
        compare(bar.color, Qt.lighter(Tema.panel, 1.3))
        fixture.fileDragLeave()
        compare(bar.color, Tema.panel)
    }

    // A file named like a special entry keeps its picture but not the special key.
    function test_specialNameImportedWithoutUnderscores() {
        const url = fixture.writePicture("__logo__.png", 25, 13)
        bar.importFiles([url])
        tryVerify(() => !Show.copyingBackgrounds, 60000)
        compare(Show.backgrounds.get(0).key, "__logo__")
        compare(Show.backgrounds.get(0).tipo, "logo")
        const at = Show.backgrounds.indexOfKey("logo__")
        verify(at > 0)
        compare(Show.backgrounds.get(at).tipo, "immagine")
        Show.deleteBackground("logo__")
    }

    function test_texts() {
        const g = grip()
        compare(g.ToolTip.text, "Trascina per mostrare più righe di sfondi · doppio clic: tutti")
        compare(g.ToolTip.delay, 800)
        const add = child(bar, "addTile")
        compare(add.ToolTip.text, "Video e immagini (o trascinali qui " + UiState.fromFiles + ")")
        compare(add.width, 96)
        compare(add.height, 66)
        compare(add.mapToItem(bar, 0, 0).y, 12)
        compare(add.mapToItem(bar, 0, 0).x + 96, bar.width - 14)
    }
}
