import QtQuick
import QtQuick.Controls
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The rundown, song library and Bible panels and the song export dialog as OpenGL draws them, in
// both themes: pictures for a person to look at.
Rectangle {
    id: root

    width: 1000
    height: 900
    color: "#808080"

    Rectangle {
        id: desk
        width: 1000
        height: 900
        color: Tema.bg

        Rectangle {
            id: work
            x: 68
            width: parent.width - 68
            height: parent.height
            color: Tema.dark ? "#23252C" : "#D2D4DA"

            Repeater {
                model: 10
                Rectangle { x: 30 + index * 90; width: 40; height: work.height; color: "#5A7FA8" }
            }
        }

        SidePanel {
            id: panel
            x: 76
            y: 10
            z: 60
            height: desk.height - 20
            blurSource: work
        }

        ExportDialog { id: exportDialog }
    }

    PatientTestCase {
        id: testCase
        name: "PreparationPanelsPixels"
        when: windowShown

        property var made: []

        function initTestCase() {
            made.push(Show.createSong("Perché tu sei", "Autori: José Rossi\n\n[Strofa 1]\nSanto"))
            made.push(Show.createSong("Città di luce", "Autori: José Rossi\n\n[Strofa 1]\nLuce"))
            Show.bibleId = "riveduta"
        }

        function cleanupTestCase() {
            UiState.panel = ""
            UiState.dragPayload = null
            Show.clearText()
            for (const id of made)
                Show.deleteSong(id)
            Settings.uiTheme = "scuro"
        }

        function open(id, theme) {
            Settings.uiTheme = theme
            const doc = Settle.openPanel(testCase, panel, id)
            return doc
        }

        function close() {
            Settle.closePanel(testCase, panel)
        }

        function save(name, theme) {
            Settle.rest(testCase, desk).save(fixture.pngPath(name + "-" + theme))
        }

        function themes() {
            return [{ tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" }]
        }

        function test_scaletta_data() { return themes() }

        function test_scaletta(data) {
            Show.selectItem("C1")
            Show.take(Show.slides.get(0).key)
            const doc = open("scaletta", data.theme)
            const dot = findChild(findChild(doc, "block_C1"), "onAir")
            tryCompare(dot, "visible", true)
            save("panel-scaletta", data.theme)
            close()
            Show.clearText()
        }

        function test_libreria_data() { return themes() }

        // Two songs chosen and the tooltip of a third under the pointer.
        function test_libreria(data) {
            const doc = open("libreria", data.theme)
            const list = findChild(doc, "songList")
            tryVerify(() => findChild(list, "song_inno") !== null)
            doc.picked = [made[0], made[1]]
            const area = findChild(findChild(list, "song_inno"), "cardArea")
            mouseMove(area, 60, 20)
            const card = findChild(findChild(list, "song_inno"), "card")
            tryVerify(() => card.ToolTip.toolTip.opened)
            save("panel-libreria", data.theme)
            mouseMove(root, 990, 890)
            doc.picked = []
            close()
        }

        function test_libreriaDrag_data() { return themes() }

        function test_libreriaDrag(data) {
            const doc = open("libreria", data.theme)
            const list = findChild(doc, "songList")
            tryVerify(() => findChild(list, "song_inno") !== null)
            const area = findChild(findChild(list, "song_inno"), "cardArea")
            const start = area.mapToItem(root, 60, 20)
            mousePress(root, start.x, start.y)
            for (let i = 1; i <= 20; ++i)
                mouseMove(root, start.x + 20 * i, start.y + 10 * i)
            tryCompare(panel, "dragFade", 0.18)
            save("panel-libreria-drag", data.theme)
            mouseRelease(root, start.x + 400, start.y + 200)
            tryCompare(UiState, "dragPayload", null)
            close()
        }

        function test_bibbia_data() { return themes() }

        function test_bibbia(data) {
            const doc = open("bibbia", data.theme)
            tryCompare(findChild(doc, "booksLoader"), "status", Loader.Ready)
            save("panel-bibbia-libri", data.theme)
            doc.openBook(doc.books.find(b => b.nome === "Salmi"))
            save("panel-bibbia-salmi", data.theme)
            doc.showBooks()
            doc.openBook(doc.books.find(b => b.nome === "Giovanni"))
            doc.openChapter(3)
            doc.chooseVerse(16, false)
            doc.chooseVerse(18, true)
            const list = findChild(doc, "verseList")
            list.positionViewAtIndex(12, 0)
            save("panel-bibbia-giovanni", data.theme)
            close()
        }

        function test_export_data() { return themes() }

        function test_export(data) {
            Settings.uiTheme = data.theme
            exportDialog.format = "txt"
            exportDialog.show(["inno", made[0]], "Canzoni scelte", "")
            tryCompare(exportDialog, "opened", true)
            save("export-dialog", data.theme)
            exportDialog.close()
            tryCompare(exportDialog, "visible", false)
        }
    }
}
