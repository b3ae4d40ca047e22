import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The slide board on the demo event as OpenGL draws it, in both themes: rings outside the
// pictures, rounded picture corners, and a sheet per theme for a person to look at.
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
        name: "BoardPixels"
        when: windowShown

        function initTestCase() {
            fixture.seedFirstRun()
            Show.openEvent("demo")
            compare(Show.eventId, "demo")
        }

        function cleanupTestCase() {
            Settings.uiTheme = "scuro"
        }

        function thumbAt(row) {
            const grid = findChild(board, "grid")
            grid.forceLayout()
            const thumb = findChild(grid.itemAtIndex(row), "slideThumb")
            verify(thumb)
            return thumb
        }

        function sameColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + ", expected " + expected)
        }

        // The card's sheen shades it slowly: a neighbouring pixel of the card is the reference.
        function likeCard(image, p, card, what) {
            const a = image.pixel(p.x, p.y), b = image.pixel(card.x, card.y)
            verify(Math.abs(a.r - b.r) < 0.02 && Math.abs(a.g - b.g) < 0.02
                   && Math.abs(a.b - b.b) < 0.02, what + ": " + a + ", card " + b)
        }

        // A point of the thumbnail in the board's coordinates.
        function at(thumb, x, y) {
            return thumb.mapToItem(board, x, y)
        }

        function test_songBlock_data() {
            return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
        }

        function test_songBlock(row) {
            Settings.uiTheme = row.theme
            Show.clearText()
            Show.selectItem("demo-2")
            findChild(board, "blockIn").complete()
            board.clickSlide(1, Show.slides.get(1).key, Qt.NoModifier)
            board.clickSlide(3, Show.slides.get(3).key, Qt.ControlModifier)
            board.clickSlide(4, Show.slides.get(4).key, Qt.ControlModifier)
            compare(Live.textKey, Show.slides.get(1).key)
            const image = Settle.rest(test, board)
            image.save(fixture.pngPath("board-" + row.theme))

            const live = thumbAt(1)
            const middle = live.height / 2
            let p = at(live, -3, middle)
            sameColor(image.pixel(p.x, p.y), Tema.live, "live ring")
            p = at(live, 1, middle)
            verify(!Qt.colorEqual(image.pixel(p.x, p.y), Tema.live), "the ring stays outside")

            const chosen = thumbAt(3)
            p = at(chosen, -3, chosen.height / 2)
            sameColor(image.pixel(p.x, p.y), Tema.sel, "selection ring")
            likeCard(image, at(thumbAt(0), -3, middle), at(thumbAt(0), -6, middle), "no ring")

            // The picture's corner is cut round: the card shows there, not the black of the slide.
            likeCard(image, at(thumbAt(2), 1, 1), at(thumbAt(2), -6, 1), "rounded corner")
            sameColor(image.pixel(at(thumbAt(2), 8, 8).x, at(thumbAt(2), 8, 8).y), "black",
                      "inside the corner")
        }

        function test_emptyFreeBlock() {
            Settings.uiTheme = "scuro"
            Show.addEmptyBlock()
            findChild(board, "blockIn").complete()
            verify(findChild(board, "emptyBlock").visible)
            Settle.rest(test, board).save(fixture.pngPath("board-empty-block"))
            Show.undo()
        }
    }
}
