import QtQuick
import QtTest
import ".."
import "settle.js" as Settle
import Quorvella

// The canvas editor as OpenGL draws it, in both themes: the checkerboard with a turned text
// chosen, a drag caught on the centre guide, a text being written with its format bar, the light
// preview and the layers column with hidden, grouped and locked rows.
Rectangle {
    id: root

    width: 1600
    height: 760
    color: Tema.bg

    CanvasEditor {
        id: editor
        x: 0
        y: 0
        width: 1600
        height: 760
        onEdited: list => { editor.elements = list }
    }

    PatientTestCase {
        id: testCase
        name: "CanvasEditorPixels"
        when: windowShown

        readonly property var elements: [
            { tipo: "rettangolo", nome: "Fondo", x: 160, y: 760, w: 1600, h: 200, raggio: 24,
              colore: "#0C4A5E", opacita: 0.7, bloccato: true },
            { tipo: "ellisse", nome: "Sole", x: 1500, y: 120, w: 260, h: 260, colore: "#F2C14E" },
            { tipo: "poligono", nome: "Banda", punti: [[0, 820], [1920, 700], [1920, 1080],
                                                      [0, 1080]], colore: "#79BBBE",
              opacita: 0.5, gruppo: "gA" },
            { tipo: "testo", nome: "Nascosto", contenuto: "Non si vede", x: 100, y: 100, w: 600,
              h: 100, nascosto: true, gruppo: "gA" },
            { tipo: "testo", nome: "Titolo", contenuto: "Grazia infinita", x: 460, y: 340,
              w: 1000, h: 260, max: 110, colore: "#FFFFFF", coloreSuChiaro: "#0C4A5E",
              rotazione: -12 }
        ]

        function find(name) {
            const item = findChild(editor, name)
            verify(item, name)
            return item
        }

        function shot(name, theme) {
            Settle.rest(testCase, editor).save(fixture.pngPath(name + "-" + theme))
        }

        function cleanupTestCase() {
            Settings.uiTheme = "scuro"
        }

        function test_pictures_data() {
            return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
        }

        function test_pictures(data) {
            Settings.uiTheme = data.theme
            editor.allowPlaceholders = false
            editor.previewMode = "nessuno"
            editor.elements = elements
            editor.resetHistory()
            editor.sel = [4]
            editor.forceActiveFocus()
            verify(find("rotHandle").visible)
            const cv = find("cv")
            // The checkerboard: dark squares, every other one lighter.
            const frame = find("frame")
            const image = grabImage(editor)
            const corner = frame.mapToItem(editor, 3, 3)
            verify(image.pixel(corner.x, corner.y) === Qt.color("#1C1D22")
                   || image.pixel(corner.x + 14, corner.y) === Qt.color("#1C1D22"))
            verify(image.pixel(corner.x, corner.y) !== image.pixel(corner.x + 14, corner.y))
            shot("canvas-nessuno", data.theme)

            // Mid-drag of the sun, its centre near the middle.
            editor.sel = []
            mousePress(cv, 1630, 250)
            for (let i = 1; i <= 8; ++i)
                mouseMove(cv, 1630 - (1630 - 955) * i / 8, 250 + 10 * i, -1, Qt.LeftButton)
            compare(editor.guides.x.indexOf(960) >= 0, true)
            shot("canvas-guida", data.theme)
            mouseRelease(cv, 955, 330)
            editor.undo()

            // Writing, with the first word bold.
            editor.sel = []
            mouseDoubleClickSequence(cv, 960, 470)
            compare(editor.editing, 4)
            const field = find("inlineEdit")
            field.select(0, 6)
            mouseClick(find("weight700"))
            verify(find("weight700").on)
            compare(find("doneWriting").textColor, Tema.dark ? Qt.color("#0B0B0D") : Qt.color("#FFFFFF"))
            shot("canvas-scrittura", data.theme)
            fixture.keyClick(root.Window.window, Qt.Key_Escape, 0)
            compare(editor.editing, -1)

            mouseClick(find("preview_chiaro"))
            editor.sel = [1]
            shot("canvas-chiaro", data.theme)

            const pad = findChild(find("layerRow0"), "padlock")
            compare(pad.children[0].color, Tema.warn)
            // The column lies at the window's corner, where grabImage cuts it out.
            const column = find("layersColumn")
            Settle.rest(testCase, column).save(fixture.pngPath("canvas-livelli-" + data.theme))
            editor.undo()
        }
    }
}
