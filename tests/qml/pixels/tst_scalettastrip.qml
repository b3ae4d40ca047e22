import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella
import "settle.js" as Settle
import ".."

// The rundown strip as OpenGL draws it, in both themes: chips of every kind, the pill, the live
// dot, a warning, a long title cut at the cap, the insertion line of a drag, and a block's menu.
Rectangle {
    id: root

    width: 1100
    height: 420
    color: "#808080"

    Component {
        id: hostComponent
        PaletteHost {
            property alias strip: strip
            width: 1100
            height: 420
            ScalettaStrip { id: strip; width: parent.width }
        }
    }

    PatientTestCase {
        id: testCase
        name: "ScalettaStripPixels"
        when: windowShown

        function cleanupTestCase() {
            while (Show.canUndo)
                Show.undo()
            Settings.uiTheme = "scuro"
        }

        function chip(strip, i) {
            const list = find(strip, "blockChips")
            const slot = list.itemAtIndex(i)
            for (let k = 0; k < slot.children.length; ++k)
                if (slot.children[k].objectName === "chip")
                    return slot.children[k]
            return null
        }

        function find(item, name) {
            if (item.objectName === name)
                return item
            for (let k = 0; k < item.children.length; ++k) {
                const found = find(item.children[k], name)
                if (found)
                    return found
            }
            return null
        }

        function test_sheets_data() {
            return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
        }

        function test_sheets(data) {
            Settings.uiTheme = data.theme
            if (Show.items.count === 2) {
                const id = Show.createSong("Grande è il Signore",
                                           "[Strofa 1]\nUno\n\n[Strofa 2]\nDue\n\n[Strofa 3]\nTre")
                Show.addSong(id)
                verify(Show.setItemOrder(Show.currentUid, "S3 S1 S2"))
                verify(Show.updateSongText(id, "[Strofa 3]\nTre"))
                Show.addEmptyBlock()
                Show.renameItem(Show.currentUid,
                                "Annunci della settimana, raccolta per le missioni e saluti finali")
                Show.addEmptyBlock()
                Show.selectItem("C1")
                Show.take(Show.slides.get(0).key)
                Show.selectItem("L1")
            }
            const host = createTemporaryObject(hostComponent, root)
            // Keys reach only the active window's focused item.
            host.requestActivate()
            tryCompare(host, "active", true)
            const strip = host.strip
            // The pill and the widths settle.
            Settle.rest(testCase, host.contentItem).save(fixture.pngPath("scalettastrip-" + data.tag))

            // A song from the library hovering between the second and the third chip.
            const third = chip(strip, 2)
            const x = third.mapToItem(strip, 4, 0).x
            const probe = fixture.beginDrag(strip, x, 24, ["application/x-quorvella-canzone"],
                                            { "tipo": "canzone", "id": "inno" }, true)
            fixture.moveDrag(probe, strip, x + 1, 24)
            verify(find(strip, "insertLine").visible)
            Settle.rest(testCase, host.contentItem).save(fixture.pngPath("scalettastrip-line-" + data.tag))
            fixture.endDrag(probe, false)

            // The second block's menu, opened by a right click.
            const second = chip(strip, 1)
            mouseClick(second, 20, 17, Qt.RightButton)
            const maker = findChild(second.parent, "blockMenuMaker")
            tryVerify(() => maker.item !== null && maker.item.opened)
            Settle.rest(testCase, host.contentItem).save(fixture.pngPath("blockmenu-" + data.tag))
            fixture.keyClick(host, Qt.Key_Escape, 0)
            tryVerify(() => maker.item === null || !maker.item.visible)
            compare(Show.items.count, 5)
        }

        // Nine blocks of a service across a director window 1440 px wide: the chips share the
        // strip, no title cut while there is room.
        function test_nineBlocks() {
            verify(fixture.useProgramFonts())
            Settings.uiTheme = "scuro"
            const titles = ["Accoglienza", "Santo, santo, santo", "Giovanni 3:16-21",
                            "Grande è la Tua fedeltà", "Avvisi", "Padre nostro", "Offerta",
                            "Benedizione finale", "Video"]
            Show.selectScaletta(2)
            while (Show.items.count > 0)
                Show.removeItem(Show.items.get(0).key)
            for (const title of titles) {
                Show.addEmptyBlock()
                Show.renameItem(Show.currentUid, title)
            }
            Show.selectItem(Show.items.get(0).key)
            const host = createTemporaryObject(hostComponent, root, { width: 1440, height: 120 })
            host.strip.width = 1440
            // The widths settle.
            Settle.rest(testCase, host.contentItem)
            // Only what does not fit is cut: the cut chips share what is left of the strip, so
            // the chips fill it; a cut chip names its block whole in its tooltip.
            const list = find(host.strip, "blockChips")
            let used = -list.spacing
            for (let i = 0; i < titles.length; ++i) {
                const c = chip(host.strip, i)
                used += c.width + list.spacing
                if (find(c, "title").truncated) {
                    fuzzyCompare(c.width, host.strip.tabWidth, 0.5)
                    compare(c.ToolTip.text.split("\n")[0], titles[i])
                }
            }
            verify(used > list.width - titles.length - list.spacing, used + " of " + list.width)
            grabImage(host.contentItem).save(fixture.pngPath("scalettastrip-nine-scuro"))
            while (Show.canUndo)
                Show.undo()
            Show.selectScaletta(0)
        }

        // The fullwidth plus has no glyph in the program's own fonts: a box would stand in for it.
        function test_addButtonDrawsAPlus() {
            const host = createTemporaryObject(hostComponent, root)
            const button = find(host.strip, "addBtn")
            const plus = Settle.rest(testCase, button)
            button.text = "\uE000"
            const missing = Settle.rest(testCase, button)
            button.text = "+"
            verify(!plus.equals(missing), "the plus is drawn as the missing-glyph box")
        }
    }
}
