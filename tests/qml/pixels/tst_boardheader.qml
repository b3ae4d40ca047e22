import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The slide board's side bars, header, menus and insertion line as OpenGL draws them, kept as
// pictures for a person to look at: a song with a lit arrangement chip and a choice of three,
// a free block with its buttons, its slide menu and a slide dragged over the grid.
Rectangle {
    id: root

    width: 1280
    height: 720
    color: Tema.bg

    Board {
        id: board
        width: root.width
        height: root.height
    }

    PatientTestCase {
        id: test
        name: "BoardHeaderPixels"
        when: windowShown

        function initTestCase() {
            fixture.setMac(false)
            fixture.seedFirstRun()
            Show.openEvent("demo")
            compare(Show.eventId, "demo")
            for (const text of ["Uno", "Due", "Tre"])
                fixture.addFreeSlide(Show.currentScaletta, "demo-1", "s" + text, "testo", text, "")
        }

        function cleanupTestCase() {
            Settings.uiTheme = "scuro"
        }

        function settle() {
            findChild(board, "blockIn").complete()
            return Settle.rest(test, root)
        }

        function thumbAt(row) {
            const grid = findChild(board, "grid")
            grid.forceLayout()
            return findChild(grid.itemAtIndex(row), "slideThumb")
        }

        function themes_data() {
            return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
        }

        function test_song_data() { return themes_data() }

        function test_song(row) {
            Settings.uiTheme = row.theme
            Show.selectItem("demo-2")
            settle()
            Show.take(Show.slides.get(3).key)
            UiState.selectedSlides = []
            for (const r of [0, 1, 4])
                board.clickSlide(r, Show.slides.get(r).key, Qt.ControlModifier)
            const next = findChild(board, "nextBar")
            mouseMove(next, 15, next.height / 2)
            verify(findChild(board, "selectionCount").visible)
            settle().save(fixture.pngPath("boardheader-song-" + row.theme))
            mouseMove(root, 640, 700)
            Show.clearText()
        }

        function test_freeBlockMenu_data() { return themes_data() }

        function test_freeBlockMenu(row) {
            Settings.uiTheme = row.theme
            Show.selectItem("demo-1")
            settle()
            const thumb = thumbAt(2)
            mouseClick(thumb, 30, 30, Qt.RightButton)
            const menu = findChild(thumb.parent, "slideMenu")
            tryVerify(() => menu.opened)
            Settle.rest(test, root).save(fixture.pngPath("boardheader-free-" + row.theme))
            menu.close()
            tryVerify(() => !menu.visible)
        }

        function test_dragLine() {
            Settings.uiTheme = "scuro"
            Show.selectItem("demo-1")
            settle()
            const thumb = thumbAt(0)
            const start = thumb.mapToItem(root, thumb.width / 2, thumb.height / 2)
            const target = thumbAt(2).mapToItem(root, thumbAt(2).width * 0.75, 40)
            mousePress(root, start.x, start.y)
            for (let i = 1; i <= 10; ++i)
                mouseMove(root, start.x + (target.x - start.x) * i / 10,
                          start.y + (target.y - start.y) * i / 10, 0, Qt.LeftButton)
            tryVerify(() => findChild(board, "insertLine").visible)
            Settle.rest(test, root).save(fixture.pngPath("boardheader-drag"))
            // Released off the slides: nothing moves.
            mouseMove(root, 640, 40, 0, Qt.LeftButton)
            mouseRelease(root, 640, 40)
        }

        function test_emptyRundown() {
            Settings.uiTheme = "chiaro"
            const rundown = Show.currentScaletta
            Show.addScaletta("", "Vuota")
            settle().save(fixture.pngPath("boardheader-empty"))
            Show.undo()
            Show.selectScaletta(rundown)
        }
    }
}
