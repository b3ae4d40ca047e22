.pragma library

// Ends the entry motion of the block the board now shows and waits until its grid holds only
// that block's cells: the cells of the block left are deleted later, and until then they would
// take the presses. `slides` is the show's slide list.
function blockShown(test, board, slides) {
    test.findChild(board, "blockIn").complete()
    const grid = test.findChild(board, "grid")
    const stale = () => {
        const keys = new Set()
        for (let i = 0; i < slides.count; ++i)
            keys.add(slides.get(i).key)
        const cells = grid.contentItem.children
        let count = 0
        for (let i = 0; i < cells.length; ++i) {
            if (cells[i].key !== undefined && !keys.has(cells[i].key))
                ++count
        }
        return count
    }
    test.tryVerify(() => stale() === 0, 60000, "cells of the block left still in the grid")
}
