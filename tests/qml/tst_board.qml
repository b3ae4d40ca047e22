import QtQuick
import QtQuick.Window
import QtTest
import Quorvella
import "boardcells.js" as Boards

// The slide board on the demo event of a new library, with the real controller and on-air state:
// takes, blanks and removals go through the core. Rundown "Culto della domenica": free block
// demo-1 (one slide), song demo-2 (six slides: S1 S1 R S2 S2 R), Bible demo-3, song demo-4.
PatientTestCase {
    id: testCase
    name: "Board"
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
                width: 1100
                height: 760
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function initTestCase() {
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

    // Every case starts on the first song, nothing on air, nothing chosen, at rest.
    function init() {
        if (Live.logoOn)
            Show.toggleLogo()
        Show.clearText()
        UiState.typing = false
        UiState.perRow = 3
        board.width = 1100
        Show.selectItem("demo-2")
        UiState.selectedSlides = []
        board.anchorIndex = -1
        finishTransition()
        compare(Show.currentUid, "demo-2")
        compare(Show.slides.count, 6)
    }

    function finishTransition() {
        verify(findChild(board, "blockIn"))
        Boards.blockShown(testCase, board, Show.slides)
    }

    function keyOf(row) {
        return Show.slides.get(row).key
    }

    function keysOf(rows) {
        return rows.map(keyOf)
    }

    function thumbAt(row) {
        const grid = findChild(board, "grid")
        grid.forceLayout()
        const cell = grid.itemAtIndex(row)
        verify(cell, "cell " + row)
        const thumb = findChild(cell, "slideThumb")
        verify(thumb)
        return thumb
    }

    function click(row, modifiers, button) {
        mouseClick(thumbAt(row), 30, 30, button || Qt.LeftButton, modifiers || Qt.NoModifier)
    }

    function liveRows() {
        const rows = []
        for (let row = 0; row < Show.slides.count; ++row) {
            if (thumbAt(row).isLive)
                rows.push(row)
        }
        return rows
    }

    function selectedRows() {
        const rows = []
        for (let row = 0; row < Show.slides.count; ++row) {
            if (thumbAt(row).selected)
                rows.push(row)
        }
        return rows
    }

    function test_plainClickTakesThenBlanks() {
        click(1)
        compare(UiState.selectedSlides, [keyOf(1)])
        compare(board.anchorIndex, 1)
        verify(Live.textOn)
        compare(Live.textKey, keyOf(1))
        compare(board.liveIndex, 1)
        compare(liveRows(), [1])
        compare(selectedRows(), [])
        compare(findChild(thumbAt(1), "thumbRing").border.width, 3)

        // The same slide again blanks the text; the cell keeps the choice.
        click(1)
        verify(!Live.textOn)
        compare(board.liveIndex, -1)
        compare(liveRows(), [])
        compare(selectedRows(), [1])
        compare(findChild(thumbAt(1), "thumbRing").border.width, 2)

        click(1)
        compare(Live.textKey, keyOf(1))
        compare(liveRows(), [1])
    }

    function test_toggleClicksChooseWithoutTaking_data() {
        return [
            { tag: "Ctrl", mods: Qt.ControlModifier },
            { tag: "Meta", mods: Qt.MetaModifier },
            { tag: "Ctrl and Shift", mods: Qt.ControlModifier | Qt.ShiftModifier }
        ]
    }

    function test_toggleClicksChooseWithoutTaking(row) {
        Show.take(keyOf(2))
        click(0, row.mods)
        click(4, row.mods)
        click(2, row.mods)
        compare(UiState.selectedSlides, keysOf([0, 4, 2]))
        compare(board.anchorIndex, 2)
        compare(Live.textKey, keyOf(2))
        // The slide on air keeps its live ring and wears no selection ring.
        compare(liveRows(), [2])
        compare(selectedRows(), [0, 4])

        click(0, row.mods)
        compare(UiState.selectedSlides, keysOf([4, 2]))
        compare(board.anchorIndex, 0)
        compare(Live.textKey, keyOf(2))
    }

    function test_ctrlClicksInClickOrder() {
        for (const row of [0, 2, 4])
            click(row, Qt.ControlModifier)
        compare(UiState.selectedSlides, keysOf([0, 2, 4]))
        verify(!Live.textOn)
    }

    function test_shiftTakesTheRangeFromTheAnchor() {
        click(5, Qt.ControlModifier)
        compare(board.anchorIndex, 5)
        click(2, Qt.ShiftModifier)
        compare(UiState.selectedSlides, keysOf([2, 3, 4, 5]))
        compare(board.anchorIndex, 5)
        verify(!Live.textOn)
        compare(selectedRows(), [2, 3, 4, 5])

        // Rows past the end give no key.
        board.clickSlide(9, "demo-2/nessuna", Qt.ShiftModifier)
        compare(UiState.selectedSlides, keysOf([5]))
        compare(board.anchorIndex, 5)
        verify(!Live.textOn)
    }

    function test_shiftWithoutAnAnchorTakes() {
        click(3, Qt.ControlModifier)
        Show.selectItem("demo-4")
        Show.selectItem("demo-2")
        compare(board.anchorIndex, -1)
        click(1, Qt.ShiftModifier)
        compare(UiState.selectedSlides, [keyOf(1)])
        compare(board.anchorIndex, 1)
        compare(Live.textKey, keyOf(1))
    }

    function test_rightClickChoosesForTheMenu() {
        for (const row of [0, 1, 2])
            click(row, Qt.ControlModifier)
        // Inside the selection: all three stay chosen.
        click(1, Qt.NoModifier, Qt.RightButton)
        compare(UiState.selectedSlides, keysOf([0, 1, 2]))
        // Outside it: that slide alone, with the anchor and the air untouched.
        click(4, Qt.NoModifier, Qt.RightButton)
        compare(UiState.selectedSlides, keysOf([4]))
        compare(board.anchorIndex, 2)
        verify(!Live.textOn)
        compare(board.menuSelection(keyOf(4)), keysOf([4]))
    }

    // Under the logo a take is only remembered: no live ring, and a second click takes again.
    function test_takeUnderTheLogo() {
        Show.toggleLogo()
        verify(Live.logoOn)
        click(0)
        verify(!Live.textOn)
        compare(liveRows(), [])
        compare(selectedRows(), [0])
        click(0)
        Show.toggleLogo()
        verify(Live.textOn)
        compare(Live.textKey, keyOf(0))
        compare(liveRows(), [0])
    }

    function test_liveRingOnlyInItsOwnBlock() {
        Show.take("demo-1/demo-1-1")
        verify(Live.textOn)
        compare(board.liveIndex, -1)
        compare(liveRows(), [])
        Show.selectItem("demo-1")
        compare(board.liveIndex, 0)
        compare(liveRows(), [0])
    }

    function test_geometry_data() {
        return [
            { tag: "1000 by 3", width: 1000, perRow: 3, cell: [333, 193], thumb: [319, 179] },
            { tag: "1000 by 8", width: 1000, perRow: 8, cell: [125, 76], thumb: [111, 62] },
            { tag: "1280 by 4", width: 1280, perRow: 4, cell: [320, 186], thumb: [306, 172] },
            { tag: "1000 by 2", width: 1000, perRow: 2, cell: [500, 287], thumb: [486, 273] },
            { tag: "1003 by 3, rest at the right", width: 1003, perRow: 3, cell: [334, 194],
              thumb: [320, 180] }
        ]
    }

    function test_geometry(row) {
        const grid = findChild(board, "grid")
        UiState.perRow = row.perRow
        // Whatever stands beside the grid, the grid itself gets the width asked for.
        board.width += row.width - grid.width
        compare(grid.width, row.width)
        compare([grid.cellWidth, grid.cellHeight], row.cell)
        const thumb = thumbAt(1)
        compare([thumb.width, thumb.height], row.thumb)
        compare([thumb.x, thumb.y], [7, 7])
        const cell = thumb.parent
        compare([cell.x, cell.y], [row.perRow > 1 ? row.cell[0] : 0, 0])
    }

    function test_removalKeys_data() {
        return [
            { tag: "Delete", key: Qt.Key_Delete },
            { tag: "Backspace", key: Qt.Key_Backspace }
        ]
    }

    // Two chosen slides of a free block go in one undo step, and the choice goes with them.
    function test_removalKeys(row) {
        Show.selectItem("demo-1")
        Show.addFreeTextSlide("demo-1")
        Show.addFreeTextSlide("demo-1")
        compare(Show.slides.count, 3)
        const kept = keyOf(0)
        click(1, Qt.ControlModifier)
        click(2, Qt.ControlModifier)
        compare(UiState.selectedSlides.length, 2)

        fixture.keyClick(ground, row.key, Qt.NoModifier)
        compare(Show.slides.count, 1)
        compare(keyOf(0), kept)
        compare(UiState.selectedSlides, [])

        Show.undo()
        compare(Show.slides.count, 3)
        Show.undo()
        Show.undo()
        compare(Show.slides.count, 1)
    }

    function test_removalKeysIgnored_data() {
        return [
            { tag: "song block", block: "demo-2", typing: false },
            { tag: "free block while typing", block: "demo-1", typing: true }
        ]
    }

    function test_removalKeysIgnored(row) {
        Show.selectItem(row.block)
        if (row.block === "demo-1")
            Show.addFreeTextSlide("demo-1")
        click(1, Qt.ControlModifier)
        click(0, Qt.ControlModifier)
        const before = UiState.selectedSlides
        const count = Show.slides.count
        const undoText = Show.undoText
        UiState.typing = row.typing
        fixture.keyClick(ground, Qt.Key_Delete, Qt.NoModifier)
        fixture.keyClick(ground, Qt.Key_Backspace, Qt.NoModifier)
        if (!row.typing)
            board.removeSelected()
        compare(Show.slides.count, count)
        compare(Show.undoText, undoText)
        compare(UiState.selectedSlides, before)
        UiState.typing = false
        if (row.block === "demo-1")
            Show.undo()
    }

    function test_blockChangeSlidesTheBodyIn_data() {
        return [
            { tag: "next", delta: 1, uid: "demo-3", shift: 36 },
            { tag: "previous", delta: -1, uid: "demo-1", shift: -36 }
        ]
    }

    function test_blockChangeSlidesTheBodyIn(row) {
        click(1)
        click(3, Qt.ControlModifier)
        const blockIn = findChild(board, "blockIn")
        const shift = findChild(board, "blockShift")
        const body = findChild(board, "blockBody")
        verify(shift)
        Show.selectRelative(row.delta)
        compare(Show.currentUid, row.uid)
        compare(UiState.selectedSlides, [])
        compare(board.anchorIndex, -1)
        compare(board.selectionUid, row.uid)
        compare(board.lastIndex, Show.currentIndex)
        verify(blockIn.running)
        compare(shift.x, row.shift)
        compare(body.opacity, 0.25)
        tryCompare(blockIn, "running", false, 60000)
        compare(shift.x, 0)
        compare(body.opacity, 1)
    }

    // An edit with the same block current keeps the choice, and the live ring follows its slide.
    function test_editInTheSameBlock() {
        Show.selectItem("demo-1")
        finishTransition()
        Show.addFreeTextSlide("demo-1")
        Show.addFreeTextSlide("demo-1")
        const live = keyOf(0)
        click(0)
        click(2, Qt.ControlModifier)
        const chosen = UiState.selectedSlides
        const blockIn = findChild(board, "blockIn")

        Show.moveSlide("demo-1", live, 2)
        compare(Show.slides.indexOfKey(live), 2)
        verify(!blockIn.running)
        compare(UiState.selectedSlides, chosen)
        compare(board.anchorIndex, 2)
        compare(board.liveIndex, 2)
        compare(liveRows(), [2])

        Show.undo()
        compare(board.liveIndex, 0)
        Show.undo()
        Show.undo()
        compare(Show.slides.count, 1)
    }

    Component {
        id: boardComponent
        Board { width: 600; height: 400 }
    }

    // A board made while a block is current takes that block as shown: the first edit after the
    // start keeps the choice and slides nothing in.
    function test_boardMadeOnACurrentBlock() {
        const late = createTemporaryObject(boardComponent, ground.contentItem)
        verify(late)
        compare(late.selectionUid, "demo-2")
        compare(late.lastIndex, 1)
        late.clickSlide(0, keyOf(0), Qt.ControlModifier)
        Show.renameItem("demo-1", "Accoglienza")
        compare(UiState.selectedSlides, [keyOf(0)])
        verify(!findChild(late, "blockIn").running)
        Show.undo()
    }

    function test_kindAndNeighbours_data() {
        return [
            { tag: "first, free", uid: "demo-1", free: true, prev: null, next: "demo-2" },
            { tag: "song", uid: "demo-2", free: false, prev: "demo-1", next: "demo-3" },
            { tag: "Bible", uid: "demo-3", free: false, prev: "demo-2", next: "demo-4" },
            { tag: "last", uid: "demo-4", free: false, prev: "demo-3", next: null }
        ]
    }

    function test_kindAndNeighbours(row) {
        Show.selectItem(row.uid)
        compare(board.info.uid, row.uid)
        compare(board.free, row.free)
        compare(board.prevItem ? board.prevItem.key : null, row.prev)
        compare(board.nextItem ? board.nextItem.key : null, row.next)
    }

    // The neighbours are read again after an edit of the rundown, not only after a move.
    function test_neighboursFollowEdits() {
        compare(board.prevItem.titolo, "Benvenuti")
        Show.renameItem("demo-1", "Accoglienza")
        compare(board.prevItem.titolo, "Accoglienza")
        Show.undo()
        compare(board.prevItem.titolo, "Benvenuti")
    }

    function test_emptyStates() {
        const emptyRundown = findChild(board, "emptyRundown")
        const emptyBlock = findChild(board, "emptyBlock")
        const body = findChild(board, "blockBody")
        verify(!emptyRundown.visible)
        verify(!emptyBlock.visible)
        verify(body.visible)
        verify(findChild(board, "emptyBlockHint").text.indexOf(UiState.fromFiles) > 0)

        // A free block without slides.
        Show.addEmptyBlock()
        compare(board.info.tipo, "libero")
        compare(Show.slides.count, 0)
        verify(emptyBlock.visible)
        Show.undo()

        // A rundown without blocks.
        const rundown = Show.currentScaletta
        Show.addScaletta("", "Vuota")
        compare(Show.items.count, 0)
        verify(emptyRundown.visible)
        verify(!body.visible)
        verify(!board.free)
        compare(board.info, {})
        verify(findChild(board, "emptyRundownHint").text.indexOf(UiState.fromFiles) > 0)
        Show.undo()
        Show.selectScaletta(rundown)
        Show.selectItem("demo-2")
        verify(!emptyRundown.visible)
    }
}
