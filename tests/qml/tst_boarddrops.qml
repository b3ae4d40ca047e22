import QtQuick
import QtQuick.Window
import QtTest
import Quorvella
import "boardcells.js" as Boards

// Slide drags, the insertion line and every drop on the slide board, with the real core on the
// demo event: free block demo-1 holds five text slides (its own and "A" to "D"), song demo-2
// six. In-window drags and files from the system come from the harness (README.md).
PatientTestCase {
    id: testCase
    name: "BoardDrops"
    when: windowShown

    property Window ground: null
    property Item board: null
    property Item grid: null
    property var freeKeys: []
    property string songId: ""
    readonly property string keySlide: "application/x-quorvella-slide"
    readonly property string keyMedia: "application/x-quorvella-media"
    readonly property string keyCanzone: "application/x-quorvella-canzone"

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

    SignalSpy { id: messages; target: Show; signalName: "message" }

    function initTestCase() {
        fixture.seedFirstRun()
        Show.openEvent("demo")
        compare(Show.eventId, "demo")
        for (const text of ["A", "B", "C", "D"])
            fixture.addFreeSlide(Show.currentScaletta, "demo-1", "s" + text, "testo", text, "")
        // The library's media folder is made by the first file written into it.
        verify(fixture.writeFile("media/leggimi.txt", "") !== "")
        verify(fixture.writePicture("media/trascinata.png", 32, 18) !== "")
        verify(fixture.writePicture("media/seconda.png", 32, 18) !== "")
        Show.selectItem("demo-2")
        songId = Show.currentInfo.songId
        verify(songId !== "")
        ground = groundComponent.createObject(testCase)
        verify(ground)
        board = ground.board
        grid = findChild(board, "grid")
        ground.requestActivate()
        tryVerify(() => ground.active)
        Show.selectItem("demo-1")
        compare(Show.slides.count, 5)
        for (let i = 0; i < 5; ++i)
            freeKeys.push(Show.slides.get(i).key)
        waitForRendering(ground.contentItem)
    }

    function cleanupTestCase() {
        ground.destroy()
    }

    function init() {
        Show.clearText()
        UiState.perRow = 3
        UiState.dragPayload = null
        Show.selectItem("demo-2")
        Show.selectItem("demo-1")
        UiState.selectedSlides = []
        Boards.blockShown(testCase, board, Show.slides)
        messages.clear()
        compare(order(), freeKeys)
    }

    function order() {
        const keys = []
        for (let i = 0; i < Show.slides.count; ++i)
            keys.push(Show.slides.get(i).key)
        return keys
    }

    function cellAt(row) {
        grid.forceLayout()
        const cell = grid.itemAtIndex(row)
        verify(cell, "cell " + row)
        return cell
    }

    function thumbAt(row) {
        return findChild(cellAt(row), "slideThumb")
    }

    // A point of a cell's thumbnail, in the grid's coordinates: "left" and "right" halves.
    function pointOn(row, half) {
        const thumb = thumbAt(row)
        return thumb.mapToItem(grid, half === "left" ? thumb.width / 4 : thumb.width * 3 / 4,
                               thumb.height / 2)
    }

    // A real mouse drag from the centre of a thumbnail to a point of the grid.
    function dragSlide(from, to) {
        const thumb = thumbAt(from)
        const start = thumb.mapToItem(board, thumb.width / 2, thumb.height / 2)
        const end = grid.mapToItem(board, to.x, to.y)
        mousePress(board, start.x, start.y)
        for (let i = 1; i <= 10; ++i)
            mouseMove(board, start.x + (end.x - start.x) * i / 10,
                      start.y + (end.y - start.y) * i / 10, 0, Qt.LeftButton)
        // The drag reports its moves from the event loop: released once the board has the last.
        tryVerify(() => board.dropIndex === board.indexAt(to.x, to.y), 60000,
                  "the drop index at the release point")
        mouseRelease(board, end.x, end.y)
    }

    function test_slideDragMovesTheSlide_data() {
        const below = () => Qt.point(30, grid.cellHeight * 2 + 30)
        return [
            { tag: "row 0 on the right half of row 2", from: 0, to: () => pointOn(2, "right"),
              final: 2 },
            { tag: "row 3 on the left half of row 0", from: 3, to: () => pointOn(0, "left"),
              final: 0 },
            { tag: "row 1 below the last row", from: 1, to: below, final: 4 },
            { tag: "row 1 on its own left half", from: 1, to: () => pointOn(1, "left"),
              final: -1 },
            { tag: "row 1 on the left half of row 2", from: 1, to: () => pointOn(2, "left"),
              final: -1 }
        ]
    }

    function test_slideDragMovesTheSlide(row) {
        const key = freeKeys[row.from]
        const undoText = Show.undoText
        dragSlide(row.from, row.to())
        compare(UiState.dragPayload, { "tipo": "slide", "id": key })
        if (row.final < 0) {
            compare(order(), freeKeys)
            compare(Show.undoText, undoText)
        } else {
            compare(Show.slides.indexOfKey(key), row.final)
            compare(order().length, 5)
            Show.undo()
        }
        // A drag is no click, and the slide is back in its cell.
        verify(!Live.textOn)
        compare(UiState.selectedSlides, [])
        const thumb = thumbAt(Show.slides.indexOfKey(key))
        compare(thumb.parent, cellAt(Show.slides.indexOfKey(key)))
        compare([thumb.x, thumb.y, thumb.z, thumb.opacity], [7, 7, 0, 1])
        compare(board.dropIndex, -1)
    }

    function test_draggedSlideLeavesItsCell() {
        const thumb = thumbAt(0)
        const start = thumb.mapToItem(board, thumb.width / 2, thumb.height / 2)
        mousePress(board, start.x, start.y)
        for (let i = 1; i <= 5; ++i)
            mouseMove(board, start.x + 20 * i, start.y + 10 * i, 0, Qt.LeftButton)
        // The line shows once the drag's moves, reported from the event loop, reach the board.
        tryVerify(() => findChild(board, "insertLine").visible, 60000)
        verify(thumb.dragging)
        compare(thumb.parent, board)
        compare([thumb.z, thumb.opacity], [100, 0.85])
        const line = findChild(board, "insertLine")
        verify(line.visible)
        // The thumbnail follows the pointer: its centre is under it.
        const centre = thumb.mapToItem(board, thumb.width / 2, thumb.height / 2)
        fuzzyCompare(centre.x, start.x + 100, 1)
        fuzzyCompare(centre.y, start.y + 50, 1)
        mouseRelease(board, start.x + 100, start.y + 50)
        verify(!thumb.dragging)
        compare(thumb.parent, cellAt(0))
    }

    function test_songSlidesDoNotDrag() {
        Show.selectItem("demo-2")
        Boards.blockShown(testCase, board, Show.slides)
        const before = order()
        const thumb = thumbAt(0)
        compare(thumb.dragTarget, null)
        const start = thumb.mapToItem(board, thumb.width / 2, thumb.height / 2)
        mousePress(board, start.x, start.y)
        for (let i = 1; i <= 10; ++i)
            mouseMove(board, start.x + 40 * i, start.y, 0, Qt.LeftButton)
        verify(!thumb.dragging)
        mouseRelease(board, start.x + 400, start.y)
        compare(UiState.dragPayload, null)
        compare(order(), before)
    }

    function test_insertionLineMarksTheIndex_data() {
        return [
            { tag: "left half of row 1", row: 1, half: "left", index: 1, cell: 1, past: false },
            { tag: "right half of row 1", row: 1, half: "right", index: 2, cell: 2, past: false },
            { tag: "right half of the last row", row: 4, half: "right", index: 5, cell: 4,
              past: true }
        ]
    }

    function test_insertionLineMarksTheIndex(row) {
        const area = findChild(board, "slideDrop")
        const p = pointOn(row.row, row.half)
        const drag = fixture.beginDrag(grid, p.x, p.y, [keySlide],
                                       { "tipo": "slide", "id": freeKeys[0] }, true)
        verify(drag)
        fixture.moveDrag(drag, grid, p.x + 1, p.y)
        compare(board.dropIndex, row.index)
        const line = findChild(board, "insertLine")
        verify(line.visible)
        const cell = cellAt(row.cell)
        const expected = cell.mapToItem(area, row.past ? cell.width - 2 : 2, 7)
        compare([line.x, line.y], [expected.x - 2, expected.y])
        compare([line.width, line.height], [4, grid.cellHeight - 14])
        verify(Qt.colorEqual(line.color, Tema.sel))
        fixture.endDrag(drag, false)
        compare(board.dropIndex, -1)
        verify(!line.visible)
        compare(order(), freeKeys)
    }

    function test_mediaDragOverAnEmptyFreeBlock() {
        Show.addEmptyBlock()
        Boards.blockShown(testCase, board, Show.slides)
        const drag = fixture.beginDrag(grid, 50, 50, [keyMedia],
                                       { "tipo": "media", "id": "media/trascinata.png" }, true)
        fixture.moveDrag(drag, grid, 60, 60)
        const line = findChild(board, "insertLine")
        compare(board.dropIndex, 0)
        verify(line.visible)
        compare([line.x, line.y], [-2, 0])
        fixture.endDrag(drag, true)
        compare(Show.slides.count, 1)
        verify(Show.slides.get(0).media.endsWith("media/trascinata.png"))
        Show.undo()
        Show.undo()
    }

    function test_mediaGoesInAtTheLine() {
        const p = pointOn(1, "right")
        const drag = fixture.beginDrag(grid, p.x, p.y, [keyMedia],
                                       { "tipo": "media", "id": "media/trascinata.png" }, true)
        fixture.moveDrag(drag, grid, p.x + 1, p.y)
        compare(board.dropIndex, 2)
        fixture.endDrag(drag, true)
        compare(Show.slides.count, 6)
        verify(Show.slides.get(2).media.endsWith("media/trascinata.png"))
        compare(Show.currentUid, "demo-1")
        compare(UiState.dragPayload, null)
        Show.undo()
    }

    // A song's slides take no media: no line, and the media make a new block after the song.
    function test_mediaOverASongMakesANewBlock() {
        Show.selectItem("demo-2")
        Boards.blockShown(testCase, board, Show.slides)
        const p = pointOn(1, "right")
        const drag = fixture.beginDrag(grid, p.x, p.y, [keyMedia],
                                       { "tipo": "media", "id": "media/trascinata.png" }, true)
        fixture.moveDrag(drag, grid, p.x + 1, p.y)
        compare(board.dropIndex, -1)
        verify(!findChild(board, "insertLine").visible)
        const row = Show.currentIndex
        fixture.endDrag(drag, true)
        compare(Show.currentIndex, row + 1)
        compare(Show.currentInfo.tipo, "libero")
        compare(Show.currentInfo.titolo, "Media")
        compare(Show.items.get(row).key, "demo-2")
        Show.undo()
    }

    function test_mediaOverTheHeaderOfAFreeBlockAppends() {
        const header = findChild(board, "header")
        const drag = fixture.beginDrag(header, 5, header.height / 2, [keyMedia],
                                       { "tipo": "media", "id": "media/seconda.png" }, true)
        fixture.moveDrag(drag, header, 6, header.height / 2)
        verify(findChild(board, "drop").containsDrag)
        verify(Qt.colorEqual(findChild(board, "blockCard").border.color, Tema.sel))
        compare(findChild(board, "blockCard").border.width, 2)
        fixture.endDrag(drag, true)
        compare(Show.slides.count, 6)
        verify(Show.slides.get(5).media.endsWith("media/seconda.png"))
        compare(findChild(board, "blockCard").border.width, 1)
        Show.undo()
    }

    // Only drags of this window whose payload matches the key are taken.
    function test_foreignOrMismatchedDragsDoNothing_data() {
        return [
            { tag: "media from elsewhere", key: keyMedia, over: "grid",
              payload: { "tipo": "media", "id": "media/trascinata.png" }, fromWindow: false },
            { tag: "media key, song payload", key: keyMedia, over: "header",
              payload: { "tipo": "canzone", "id": "x" }, fromWindow: true },
            { tag: "song from elsewhere", key: keyCanzone, over: "header",
              payload: { "tipo": "canzone", "id": "SONG" }, fromWindow: false },
            { tag: "song key, media payload", key: keyCanzone, over: "header",
              payload: { "tipo": "media", "id": "media/trascinata.png" }, fromWindow: true },
            { tag: "media key over the slides, stale slide payload", key: keyMedia, over: "grid",
              payload: { "tipo": "slide", "id": "SLIDE" }, fromWindow: true }
        ]
    }

    function test_foreignOrMismatchedDragsDoNothing(row) {
        const payload = JSON.parse(JSON.stringify(row.payload)
                                   .replace("SONG", songId).replace("SLIDE", freeKeys[0]))
        const over = findChild(board, row.over)
        const blocks = Show.items.count
        const undoText = Show.undoText
        const drag = fixture.beginDrag(over, 20, 20, [row.key], payload, row.fromWindow)
        fixture.moveDrag(drag, over, 21, 20)
        fixture.endDrag(drag, true)
        compare(Show.items.count, blocks)
        compare(order(), freeKeys)
        compare(Show.undoText, undoText)
    }

    function test_songDroppedOnTheCard() {
        const over = findChild(board, "grid")
        const drag = fixture.beginDrag(over, 30, 30, [keyCanzone],
                                       { "tipo": "canzone", "id": songId }, true)
        fixture.moveDrag(drag, over, 31, 30)
        // Over the slides too: the card takes it.
        verify(findChild(board, "drop").containsDrag)
        fixture.endDrag(drag, true)
        compare(Show.currentIndex, 1)
        compare(Show.currentInfo.songId, songId)
        compare(Show.items.get(0).key, "demo-1")
        Show.undo()
    }

    function test_filesGoToTheBlock() {
        const files = [fixture.writePicture("da-sistema-1.png", 32, 18),
                       fixture.writePicture("da-sistema-2.png", 32, 18)]
        verify(fixture.fileDrag(grid, 40, 40, files))
        verify(findChild(board, "drop").containsDrag)
        verify(!findChild(board, "insertLine").visible)
        verify(fixture.fileDrop())
        compare(Show.slides.count, 7)
        compare(Show.slides.get(5).tipoMedia, "immagine")
        compare(messages.signalArguments[messages.count - 1][0], "Aggiunte 2 slide")
        Show.undo()
    }

    function test_filesOnAnEmptyRundown() {
        const rundown = Show.currentScaletta
        Show.addScaletta("", "Vuota")
        compare(Show.items.count, 0)
        const card = findChild(board, "blockCard")
        const song = fixture.writeFile("Salmo del giorno.txt", "[Strofa 1]\nIl Signore è il mio pastore")
        verify(fixture.fileDrag(card, card.width / 2, card.height / 2, [song]))
        verify(fixture.fileDrop())
        // A busy machine can keep the song's reading past the drop's brief wait.
        tryCompare(Show.items, "count", 1)
        compare(Show.items.get(0).tipo, "canzone")
        compare(Show.items.get(0).titolo, "Salmo del giorno")
        Show.undo()
        Show.undo()
        Show.selectScaletta(rundown)
    }
}
