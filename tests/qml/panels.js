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

// Closes the director window's sheets that a panel's requests opened, and waits until they are
// gone, so that no modal shade takes the next test's clicks.
function closeSheets(test, window) {
    const names = ["scalettaDialog", "songDialog", "exportDialog", "importDialog", "inputDialog"]
    const sheets = names.map(n => test.findChild(window, n)).filter(s => s !== null)
    for (const sheet of sheets) {
        if (sheet.visible)
            sheet.close()
    }
    test.tryVerify(() => sheets.every(s => !s.visible), 60000,
                   sheets.filter(s => s.visible).map(s => s.objectName).join(" "))
}
