.pragma library

// Scrolls a side panel's document so that `item` can be clicked. A row that has just shown the
// item places it only at its next polish, so that comes first: else the click lands where the
// item was.
function reveal(test, flick, item) {
    for (let above = item.parent; above; above = above.parent)
        test.waitForItemPolished(above)
    const y = item.mapToItem(flick.contentItem, 0, 0).y
    flick.contentY = Math.max(0, Math.min(y - 40, flick.contentHeight - flick.height))
    test.wait(0)
}
