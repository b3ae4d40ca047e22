import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Quorvella
import "copies.js" as Copies

// The rundown strip with the real core on the test library. Rundown 2 ("Domenica") is emptied and
// refilled by the tests that need a row of blocks; every test undoes its edits.
PatientTestCase {
    id: testCase
    name: "ScalettaStrip"
    when: windowShown

    readonly property string keyElemento: "application/x-quorvella-elemento"
    readonly property string keyCanzone: "application/x-quorvella-canzone"
    readonly property string keyMedia: "application/x-quorvella-media"

    Component {
        id: hostComponent
        Window {
            property alias strip: strip
            width: 1200
            height: 520
            visible: true
            color: Tema.bg
            ScalettaStrip { id: strip; width: parent.width }
        }
    }

    SignalSpy { id: songDialogs; target: UiState; signalName: "openSongDialog" }
    SignalSpy { id: messages; target: Show; signalName: "message" }
    SignalSpy { id: undoChanges; target: Show; signalName: "undoChanged" }

    property var root: null

    function init() {
        songDialogs.clear()
        messages.clear()
        undoChanges.clear()
        UiState.dragPayload = null
        UiState.panel = ""
        root = createTemporaryObject(hostComponent, testCase).strip
        waitForRendering(root)
    }

    function cleanup() {
        while (Show.canUndo)
            Show.undo()
        Show.selectScaletta(0)
        Show.selectItem("L1")
        if (Live.textOn)
            Show.clearText()
        UiState.dragPayload = null
        UiState.panel = ""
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

    function list() { return child(root, "blockChips") }
    function slot(i) { return list().itemAtIndex(i) }
    function chip(i) { return child(slot(i), "chip") }
    function line() { return child(root, "insertLine") }
    function xIn(item, x) { return item.mapToItem(root, x, 0).x }

    function uids() {
        const keys = []
        for (let i = 0; i < Show.items.count; ++i)
            keys.push(Show.items.get(i).key)
        return keys
    }
    function titles() {
        const list = []
        for (let i = 0; i < Show.items.count; ++i)
            list.push(Show.items.get(i).titolo)
        return list
    }

    // Rundown 2 holding free blocks of these titles, the first one current.
    function rundownOf(names) {
        Show.selectScaletta(2)
        for (const uid of uids())
            Show.removeItem(uid)
        for (const name of names) {
            Show.addEmptyBlock()
            Show.renameItem(Show.currentUid, name)
        }
        if (names.length > 0)
            Show.selectItem(Show.items.get(0).key)
        compare(titles(), names)
        chipsSettled()
    }

    // The chips' widths animate to their titles and the strip lays them out at its next polish:
    // waits until each chip stands at its own width and nothing in the strip awaits a polish,
    // however late a busy machine draws the frames. A polish can move widths again: twice.
    function chipsSettled() {
        for (let pass = 0; pass < 2; ++pass) {
            tryVerify(() => {
                // Chips scrolled out of the list are not made.
                for (let i = 0; i < Show.items.count; ++i) {
                    if (!slot(i))
                        continue
                    const c = chip(i)
                    if (Math.abs(c.width - Math.min(c.current ? 320 : root.tabWidth, natural(i))) > 0.01)
                        return false
                }
                return true
            }, 60000, "the chips stand at their widths")
            polished(root)
        }
        // Each chip where the list places it, with nothing above it still moving.
        for (let i = 0; i < Show.items.count; ++i) {
            if (slot(i))
                waitForRest(chip(i))
        }
    }

    function polished(item) {
        waitForItemPolished(item, 60000)
        for (let i = 0; i < item.children.length; ++i)
            polished(item.children[i])
    }

    // The list exactly 1000 px wide.
    function listOf1000() {
        root.width += 1000 - list().width
        compare(list().width, 1000)
    }

    function title(i) { return child(chip(i), "title") }
    function natural(i) { return title(i).parent.implicitWidth + 20 }

    // The chips share the list's width before any is cut: while the natural widths fit, no title
    // is cut; beyond that the widest chips are cut to one width that fills the list, never below
    // 64 px. The current chip (the first) stays whole.
    function test_chipsShareTheStrip_data() {
        const service = ["Accoglienza", "Santo, santo, santo", "Giovanni 3:16-21",
                         "Grande è la Tua fedeltà", "Avvisi", "Padre nostro", "Offerta",
                         "Benedizione finale", "Video"]
        const lengthy = "Una benedizione lunghissima per la chiusura della celebrazione di stasera"
        return [
            { tag: "nine blocks fit", titles: service, width: 1400, cut: [] },
            { tag: "six blocks fit", titles: service.slice(0, 6), width: 1000, cut: [] },
            { tag: "two long among short", width: 1400, cut: [2, 3],
              titles: service.slice(0, 2).concat([lengthy, lengthy + " 2"], service.slice(4)) },
            { tag: "thirty at the floor", width: 1000, floor: true,
              cut: Array.from({ length: 29 }, (_, i) => i + 1),
              titles: Array.from({ length: 30 }, (_, i) => "Blocco numero " + i) }
        ]
    }

    function test_chipsShareTheStrip(data) {
        rundownOf(data.titles)
        root.width += data.width - list().width
        compare(list().width, data.width)
        tryVerify(() => !list().moving)
        chipsSettled()
        let used = 0
        let seen = 0
        for (let i = 0; i < data.titles.length; ++i) {
            if (!slot(i))
                continue
            ++seen
            used += chip(i).width
            const cut = data.cut.indexOf(i) >= 0
            compare(title(i).truncated, cut, data.titles[i])
            if (cut)
                fuzzyCompare(chip(i).width, root.tabWidth, 0.5)
            else
                fuzzyCompare(chip(i).width, natural(i), 0.5)
            // A cut chip still names its block whole in its tooltip.
            compare(chip(i).ToolTip.text.split("\n")[0], data.titles[i])
        }
        if (data.floor) {
            compare(root.tabWidth, 64)
        } else if (data.cut.length > 0) {
            // What the cut chips share fills the list (a pixel per chip is kept for rounding).
            fuzzyCompare(used + list().spacing * (seen - 1), data.width - list().spacing, seen)
            verify(root.tabWidth > 64)
        } else {
            verify(used + list().spacing * (seen - 1) <= data.width)
        }
    }

    // The list scrolls by the least that shows the whole current chip, and not when it is shown.
    function test_currentChipKeptInView() {
        rundownOf(Array.from({ length: 30 }, (_, i) => "Blocco " + i))
        const l = list()
        compare(l.contentX, l.originX)
        Show.selectItem(Show.items.get(29).key)
        tryVerify(() => Math.abs(l.contentX + l.width - (slot(29).x + slot(29).width)) < 1)
        const scrolled = l.contentX
        Show.selectRelative(-1)
        compare(l.contentX, scrolled)
    }

    // Other chips stop at the cap; the current one keeps its natural width up to 320.
    function test_chipWidths() {
        const longTitle = "Una benedizione lunghissima per la chiusura della celebrazione di stasera"
        rundownOf([longTitle, longTitle, "Breve"].concat(Array.from({ length: 4 }, (_, i) => "B" + i)))
        listOf1000()
        tryCompare(chip(0), "width", 320)
        tryCompare(chip(1), "width", root.tabWidth)
        verify(title(1).truncated)
        const breve = natural(2)
        verify(breve < root.tabWidth)
        Show.selectItem(Show.items.get(2).key)
        tryCompare(chip(2), "width", breve)
        tryCompare(chip(0), "width", root.tabWidth)
    }

    function test_indexAndLine() {
        rundownOf(["A", "B", "C"])
        const s1 = slot(1)
        // Left and right halves of a chip, a gap, the + button, the rundown button.
        compare(root.indexAtX(xIn(s1, 2)), 1)
        compare(root.indexAtX(xIn(s1, s1.width / 2)), 1)
        compare(root.indexAtX(xIn(s1, s1.width / 2 + 1)), 2)
        compare(root.indexAtX(xIn(s1, s1.width + 3)), 3)
        const add = child(root, "addBtn")
        compare(root.indexAtX(add.mapToItem(root, add.width / 2, 0).x), 3)
        const sc = child(root, "scalettaButton")
        compare(root.indexAtX(sc.mapToItem(root, sc.width / 2, 0).x), 0)

        compare(root.xOfIndex(1), xIn(s1, 0) - 3)
        compare(root.xOfIndex(3), xIn(slot(2), slot(2).width) + 3)
        compare(root.xOfIndex(7), xIn(slot(2), slot(2).width) + 3)
    }

    // A real mouse drag: press on the chip's centre, then 5 px moves until the chip's centre has
    // passed toX. Gives the chip, the press point and the largest step the chip made.
    function dragChip(from, toX) {
        const c = chip(from)
        const start = c.mapToItem(root, c.width / 2, c.height / 2)
        mousePress(root, start.x, start.y)
        const step = toX > start.x ? 5 : -5
        let x = start.x
        let centre = start.x
        let jump = 0
        for (let n = 0; n < 400 && (step > 0 ? centre <= toX : centre >= toX); ++n) {
            x += step
            mouseMove(root, x, start.y, 0, Qt.LeftButton)
            // The drag tells the drop areas of a move from the event loop.
            wait(0)
            const now = c.mapToItem(root, c.width / 2, 0).x
            jump = Math.max(jump, Math.abs(now - centre))
            centre = now
        }
        return { chip: c, start: start, x: x, jump: jump }
    }

    function test_dragMovesBlockInOneStep() {
        rundownOf(["A", "B", "C", "D"])
        const [a, b, c, d] = uids()
        const sc = slot(2)
        const target = xIn(sc, sc.width / 2 + 4)
        const drag = dragChip(0, target)
        // Afloat over the strip, never jumping (not even when it changed parent), and the list
        // kept its hands off the press.
        compare(drag.chip.parent, root)
        compare(drag.chip.z, 100)
        verify(drag.jump <= 5.01, "jumped " + drag.jump)
        verify(!list().dragging && !list().moving)
        compare(list().contentX, list().originX)
        verify(line().visible)
        compare(root.dropIndex, 3)
        compare(line().x, xIn(slot(3), 0) - 3)

        undoChanges.clear()
        mouseRelease(root, drag.x, drag.start.y)
        compare(uids(), [b, c, a, d])
        compare(undoChanges.count, 1)
        compare(Show.undoText, "Sposta nella scaletta")
        compare(Show.currentUid, a)
        compare(UiState.dragPayload, { "tipo": "elemento", "id": a })
        compare(root.dropIndex, -1)
        verify(!line().visible)
        // Back in its slot, which is now the third.
        compare(drag.chip.parent, slot(2))
        compare(drag.chip.x, 0)
        Show.undo()
        compare(uids(), [a, b, c, d])
    }

    function test_dragOntoOwnSlotChangesNothing() {
        rundownOf(["A", "B", "C", "D"])
        const before = uids()
        const s = slot(1)
        const drag = dragChip(1, xIn(s, s.width - 4))
        verify(root.dropIndex === 2)
        undoChanges.clear()
        mouseRelease(root, drag.x, drag.start.y)
        compare(uids(), before)
        compare(undoChanges.count, 0)
        compare(UiState.dragPayload, { "tipo": "elemento", "id": before[1] })
    }

    function test_songDragOntoEmptyRundown() {
        rundownOf([])
        const probe = fixture.beginDrag(root, root.width / 2, 24, [keyCanzone],
                                        { "tipo": "canzone", "id": "inno" }, true)
        fixture.moveDrag(probe, root, root.width / 2 + 10, 24)
        verify(line().visible)
        compare(root.dropIndex, 0)
        compare(line().x, list().mapToItem(root, 0, 0).x)
        fixture.endDrag(probe, true)
        compare(Show.items.count, 1)
        compare(Show.items.get(0).tipo, "canzone")
        compare(Show.currentIndex, 0)
        verify(!line().visible)
        compare(UiState.dragPayload, null)
    }

    function test_mediaDragMakesBlockAtTheLine() {
        rundownOf(["A", "B"])
        verify(fixture.writePicture("media/foto.png", 32, 18) !== "")
        const x = xIn(slot(1), 2)
        const probe = fixture.beginDrag(root, x, 24, [keyMedia],
                                        { "tipo": "media", "id": "media/foto.png" }, true)
        fixture.moveDrag(probe, root, x + 1, 24)
        compare(root.dropIndex, 1)
        fixture.endDrag(probe, true)
        compare(titles(), ["A", "Media", "B"])
        compare(messages.signalArguments[0][0], "Nuovo blocco «Media»: 1 slide")
    }

    function test_filesDropAtTheLine() {
        rundownOf(["A", "B"])
        const song = fixture.writeFile("amen.txt", "Titolo: Amen\n\n[Strofa 1]\nAmen, amen\n")
        const picture = fixture.writePicture("alba.png", 32, 18)
        const x = xIn(slot(1), 2)
        verify(fixture.fileDrag(root, x, 24, [song, picture]))
        verify(line().visible)
        compare(line().x, xIn(slot(1), 0) - 3)
        verify(fixture.fileDrop())
        const answered = messages.count
        compare(Copies.settledParts(testCase, messages.signalArguments[answered - 1][0], messages,
                                    answered),
                "Aggiunte alla scaletta 1 canzoni · Aggiunto 1 sfondo")
        compare(titles(), ["A", "Amen", "B"])
        verify(!line().visible)
    }

    function test_dragWithoutOurKeyIsRefused() {
        rundownOf(["A"])
        const probe = fixture.beginDrag(root, 100, 24, ["application/x-quorvella-slide"],
                                        { "tipo": "slide", "id": "x" }, true)
        fixture.moveDrag(probe, root, 110, 24)
        verify(!line().visible)
        fixture.endDrag(probe, true)
        compare(titles(), ["A"])
    }

    // A payload an earlier chip drag left behind moves nothing for a drag that is not that chip's.
    function test_stalePayloadActsOnlyForItsOwnDrag_data() {
        return [
            { tag: "block key from outside", keys: [keyElemento], fromWindow: true, files: false,
              outside: true },
            { tag: "song key", keys: [keyCanzone], fromWindow: true, files: false, outside: false },
            { tag: "media key", keys: [keyMedia], fromWindow: true, files: false, outside: false },
            { tag: "files carrying the block key", keys: [keyElemento], fromWindow: false,
              files: true, outside: true },
        ]
    }

    function test_stalePayloadActsOnlyForItsOwnDrag(data) {
        rundownOf(["A", "B", "C"])
        const before = uids()
        UiState.dragPayload = { "tipo": "elemento", "id": before[0] }
        const x = xIn(slot(2), slot(2).width - 2)
        undoChanges.clear()
        if (data.files) {
            const song = fixture.writeFile("lode.txt", "Lode\n")
            verify(fixture.fileDrag(root, x, 24, [song], data.keys))
            verify(fixture.fileDrop())
        } else {
            const probe = fixture.beginDrag(root, x, 24, data.keys, null, !data.outside)
            fixture.moveDrag(probe, root, x - 1, 24)
            verify(line().visible)
            fixture.endDrag(probe, true)
        }
        compare(uids(), before)
        compare(undoChanges.count, 0)
        compare(messages.count, 0)
        verify(!line().visible)
    }

    // The block menu of a slot: a popup its maker makes on the slot's first right press.
    function menuOf(i) {
        const data = slot(i).data
        for (let k = 0; k < data.length; ++k) {
            const entry = data[k].objectName === "blockMenuMaker" ? data[k].item : data[k]
            if (entry && entry.popup !== undefined && entry.key !== undefined)
                return entry
        }
        return null
    }

    function test_rightPressSelectsAndReleaseOpensMenu() {
        rundownOf(["A", "B"])
        const b = uids()[1]
        const c = chip(1)
        mousePress(c, c.width / 2, 17, Qt.RightButton)
        compare(Show.currentUid, b)
        const menu = menuOf(1)
        verify(!menu.opened)
        mouseRelease(c, c.width / 2, 17, Qt.RightButton)
        tryCompare(menu, "opened", true)
        compare(menu.key, b)
        compare(menu.index, 1)
        compare(menu.itemAt(0).enabled, true)
        menu.close()
        tryCompare(menu, "visible", false)

        // The first block's menu: no move back; a free block can be renamed, not arranged.
        mousePress(chip(0), 10, 17, Qt.RightButton)
        mouseRelease(chip(0), 10, 17, Qt.RightButton)
        const first = menuOf(0)
        tryCompare(first, "opened", true)
        compare(first.itemAt(0).text, "◀ Sposta prima")
        compare(first.itemAt(0).enabled, false)
        const texts = []
        for (let i = 0; i < first.count; ++i)
            if (first.itemAt(i).visible)
                texts.push(first.itemAt(i).text)
        verify(texts.includes("Rinomina…"))
        verify(!texts.includes("Arrangiamento…"))
        // Under "Copia in", this rundown is the one entry that is off.
        let copy = null
        for (let i = 0; i < first.count; ++i)
            if (first.itemAt(i).subMenu && first.itemAt(i).text === "Copia in")
                copy = first.itemAt(i).subMenu
        verify(copy)
        compare(copy.itemAt(2).enabled, false)
        compare(copy.itemAt(0).enabled, true)
        let remove = null
        for (let i = 0; i < first.count; ++i)
            if (first.itemAt(i).text === "Togli dalla scaletta")
                remove = first.itemAt(i)
        mouseClick(remove)
        compare(titles(), ["B"])
    }

    // The name of the rundown the button shows: the one row of its repeater that is visible.
    function shownName(item) {
        if (item.objectName === "scalettaName" && item.visible)
            return item.text
        for (let i = 0; i < item.children.length; ++i) {
            const found = shownName(item.children[i])
            if (found !== "")
                return found
        }
        return ""
    }

    function test_rundownButton() {
        const sc = child(root, "scalettaButton")
        compare(shownName(sc), "Mattina")
        mouseClick(sc)
        compare(UiState.panel, "scaletta")
        verify(Qt.colorEqual(sc.color, Tema.hi))
        mouseClick(sc)
        compare(UiState.panel, "")
        Show.selectScaletta(1)
        compare(shownName(sc), "Pomeriggio")
    }

    function test_liveDotFollowsTheTextOnAir() {
        Show.selectItem("C1")
        const key = Show.slides.get(0).key
        Show.selectItem("L1")
        Show.take(key)
        verify(Live.textOn)
        const dots = [0, 1].map(i => child(chip(i), "liveDot"))
        compare(dots.map(d => d.visible), [false, true])
        Show.clearText()
        compare(Live.elementUid, "C1")
        compare(dots[1].visible, false)
    }

    function test_pillFollowsTheCurrentBlock() {
        const pill = list().highlightItem
        tryCompare(pill, "x", slot(0).x)
        Show.selectRelative(1)
        compare(Show.currentIndex, 1)
        tryCompare(pill, "x", slot(1).x)
        tryCompare(pill, "width", slot(1).width)
    }

    function test_warningsInChipAndTooltip() {
        const id = Show.createSong("Due strofe",
                                   "[Strofa 1]\nUno\n\n[Strofa 2]\nDue\n\n[Strofa 3]\nTre")
        verify(id !== "")
        verify(Show.addSong(id))
        const uid = Show.currentUid
        verify(Show.setItemOrder(uid, "S3 S1 S2"))
        verify(Show.updateSongText(id, "[Strofa 3]\nTre"))
        const row = Show.items.indexOfKey(uid)
        compare(Show.items.get(row).avvisi.length, 2)
        const c = chip(row)
        compare(child(c, "warning").visible, true)
        const lines = c.ToolTip.text.split("\n")
        compare(lines.length, 4)
        compare(lines[0], "Due strofe")
        verify(lines[1].startsWith("⚠ ") && lines[2].startsWith("⚠ "))
        compare(lines[3], "Trascina per spostare · tasto destro per le opzioni")
        compare(child(chip(0), "warning").visible, false)
        compare(chip(0).ToolTip.text, "Benvenuti\nTrascina per spostare · tasto destro per le opzioni")
        Show.deleteSong(id)
    }

    function addMenuEntry(text) {
        const add = child(root, "addBtn")
        mouseClick(add)
        let menu = null
        const data = add.data
        for (let k = 0; k < data.length; ++k)
            if (data[k].objectName === "addMenu")
                menu = data[k]
        tryCompare(menu, "opened", true)
        for (let i = 0; i < menu.count; ++i)
            if (menu.itemAt(i).text === text)
                return menu.itemAt(i)
        return null
    }

    // The + button's tooltip would sit over its own menu.
    function test_tooltipHidesWhenItsMenuOpens() {
        const add = child(root, "addBtn")
        mouseMove(add, add.width / 2, add.height / 2)
        tryCompare(add.ToolTip, "visible", true)
        const entry = addMenuEntry("Dalla libreria…")
        verify(entry)
        compare(add.ToolTip.visible, false)
        tryCompare(add.ToolTip.toolTip, "visible", false)
        entry.menu.close()
        tryCompare(entry.menu, "visible", false)
    }

    // A chip's tip goes with a click until the pointer leaves, and while a dialog is open.
    function test_chipTooltipGoes_data() {
        return [{ tag: "click" }, { tag: "dialog" }]
    }

    function test_chipTooltipGoes(data) {
        const c = chip(1)
        mouseMove(c, c.width / 2, c.height / 2)
        tryCompare(c.ToolTip.toolTip, "visible", true)
        if (data.tag === "click")
            mouseClick(c, c.width / 2, c.height / 2)
        else
            UiState.dialogs = 1
        compare(c.tipWanted, false)
        tryCompare(c.ToolTip.toolTip, "visible", false)
        // Still over the chip: the tip stays away.
        mouseMove(c, c.width / 2 + 4, c.height / 2)
        compare(c.tipWanted, false)
        if (data.tag === "click") {
            mouseMove(root, 2, 2)
            mouseMove(c, c.width / 2, c.height / 2)
        } else {
            UiState.dialogs = 0
        }
        compare(c.tipWanted, true)
        tryCompare(c.ToolTip.toolTip, "visible", true)
        mouseMove(root, 2, 2)
    }

    function test_newTextGoesAfterCurrentAndOpensItsSong() {
        const entry = addMenuEntry("Nuovo testo da scrivere")
        mouseClick(entry)
        compare(titles(), ["Benvenuti", "Nuovo blocco", "Inno"])
        compare(Show.currentIndex, 1)
        compare(songDialogs.count, 1)
        compare(songDialogs.signalArguments[0][0], Show.currentInfo.songId)
        verify(Show.currentInfo.songId !== "")
        Show.deleteSong(Show.currentInfo.songId)
    }

    // No song could be made: no block, and no dialog for the song of the block already current.
    function test_newTextThatFailsOpensNoDialog() {
        Show.selectItem("C1")
        verify(fixture.refuseSongId("nuovo-blocco", true))
        const entry = addMenuEntry("Nuovo testo da scrivere")
        mouseClick(entry)
        verify(fixture.refuseSongId("nuovo-blocco", false))
        compare(titles(), ["Benvenuti", "Inno"])
        compare(Show.currentUid, "C1")
        compare(songDialogs.count, 0)
    }

    function test_fromLibraryOpensThePanel() {
        mouseClick(addMenuEntry("Dalla libreria…"))
        compare(UiState.panel, "libreria")
    }
}
