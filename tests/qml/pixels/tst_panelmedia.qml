import QtQuick
import QtQuick.Controls
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The media panel as OpenGL draws it, in both themes: the tiles with their badges and the
// banner, a tile dragged over the faded panel towards the rundown strip, and a kind without
// tiles. Pictures for a person to look at.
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

            ScalettaStrip {
                id: strip
                x: 20
                y: 40
                width: work.width - 40
                height: 48
            }
        }

        SidePanel {
            id: panel
            x: 76
            y: 110
            z: 60
            height: desk.height - 120
            blurSource: work
        }
    }

    PatientTestCase {
        id: testCase
        name: "PanelMediaPixels"
        when: windowShown

        function initTestCase() {
            fixture.makeFolder("media")
            fixture.writePicture("media/Alba sul lago.png", 640, 360)
            fixture.writePicture("media/b.jpg", 300, 400)
            fixture.writeVideo("media/clip.mp4")
            fixture.makeFolder("media/Sermone-a1B2")
            for (const page of ["pagina-001.png", "pagina-002.png", "pagina-003.png"])
                fixture.writePicture("media/Sermone-a1B2/" + page, 192, 108)
            const outside = fixture.outsideFolder()
            fixture.linkFile(fixture.writePicture(outside + "/sparito.png", 40, 30))
            fixture.linkFile(fixture.writePicture(outside + "/Un nome molto lungo di una foto lontana.png", 400, 225))
            verify(fixture.removeFile(outside + "/sparito.png"))
            fixture.addFreeSlide(0, "L1", "sp", "immagine", "", outside + "/sparito.png")
            Show.selectScaletta(0)
            Show.selectItem("L1")
        }

        function cleanupTestCase() {
            UiState.panel = ""
            UiState.dragPayload = null
            Settings.uiTheme = "scuro"
        }

        function open(theme) {
            Settings.uiTheme = theme
            const doc = Settle.openPanel(testCase, panel, "media")
            return doc
        }

        function close() {
            Settle.closePanel(testCase, panel)
        }

        function pictures(doc) {
            const grid = findChild(doc, "grid")
            tryVerify(() => grid.count === doc.shown.length)
            // Every thumbnail that has one drawn, the video's poster included.
            tryVerify(() => {
                for (let i = 0; i < grid.count; ++i) {
                    const item = grid.itemAtIndex(i)
                    const picture = item ? findChild(item, "picture") : null
                    if (!picture || (picture.visible && picture.status !== Image.Ready))
                        return false
                }
                return true
            })
        }

        function save(name, theme) {
            Settle.rest(testCase, desk).save(fixture.pngPath(name + "-" + theme))
        }

        function themes() {
            return [{ tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" }]
        }

        function test_tiles_data() { return themes() }

        function test_tiles(data) {
            const doc = open(data.theme)
            // The video's tile shows its poster or, where the media back end makes none (as on
            // the test machines), the video icon: the picture is kept to look at, not read.
            pictures(doc)
            save("panel-media", data.theme)
            close()
        }

        function test_drag_data() { return themes() }

        function test_drag(data) {
            const doc = open(data.theme)
            pictures(doc)
            const grid = findChild(doc, "grid")
            const area = findChild(grid.itemAtIndex(2), "tileArea")
            const start = area.mapToItem(root, area.width / 2, area.height / 2)
            mousePress(root, start.x, start.y)
            const target = strip.mapToItem(root, strip.width * 0.7, strip.height / 2)
            for (let i = 1; i <= 20; ++i)
                mouseMove(root, start.x + (target.x - start.x) * i / 20,
                          start.y + (target.y - start.y) * i / 20)
            tryCompare(panel, "dragFade", 0.18)
            save("panel-media-drag", data.theme)
            // Let go over the panel, where nothing takes it.
            mouseMove(root, start.x, start.y)
            mouseRelease(root, start.x, start.y)
            tryCompare(UiState, "dragPayload", null)
            close()
        }

        function test_empty_data() { return themes() }

        function test_empty(data) {
            const doc = open(data.theme)
            doc.files = doc.files.filter(r => r.tipo !== "presentazione")
            mouseClick(findChild(doc, "kind_presentazione"))
            tryCompare(findChild(doc, "emptyText"), "visible", true)
            save("panel-media-vuoto", data.theme)
            close()
        }
    }
}
