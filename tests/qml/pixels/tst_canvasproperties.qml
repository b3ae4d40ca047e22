import QtQuick
import QtQuick.Controls
import QtTest
import ".."
import "settle.js" as Settle
import Quorvella

// The inspector column in both themes: a text element's rows with the placeholder and font
// lists, a locked element's notice over its disabled rows, two elements chosen, the colour field
// and the element menu open with its key hints.
Rectangle {
    id: root

    width: 1600
    height: 900
    color: Tema.bg

    CanvasEditor {
        id: editor
        x: 0
        y: 0
        width: 1600
        height: 900
        onEdited: list => { editor.elements = list }
    }

    ColorField {
        id: colorField
        x: 0
        y: 0
        width: 300
        allowEmpty: true
        value: "#0c4a5e"
        visible: false
    }

    PatientTestCase {
        id: testCase
        name: "CanvasPropertiesPixels"
        when: windowShown

        readonly property var elements: [
            { tipo: "rettangolo", nome: "Fondo", x: 160, y: 760, w: 1600, h: 200, raggio: 24,
              colore: "#0C4A5E", opacita: 0.7, bloccato: true },
            { tipo: "ellisse", nome: "Sole", x: 1500, y: 120, w: 260, h: 260, colore: "#F2C14E" },
            { tipo: "testo", nome: "Titolo", contenuto: "{testo}", x: 460, y: 340, w: 1000,
              h: 260, max: 110, colore: "#FFFFFF", font: "DejaVu Sans", peso: 700,
              allinea: "sinistra" }
        ]

        function find(name) {
            const item = findChild(editor, name)
            verify(item, name)
            return item
        }

        function shotOf(item, name, theme) {
            Settle.rest(testCase, item).save(fixture.pngPath(name + "-" + theme))
        }

        function cleanupTestCase() {
            Settings.uiTheme = "scuro"
        }

        function test_pictures_data() {
            return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
        }

        function test_pictures(data) {
            Settings.uiTheme = data.theme
            editor.elements = elements
            editor.resetHistory()
            editor.sel = [2]
            const column = find("inspectorColumn")
            verify(find("placeholderList").visible)
            verify(find("fontList").count > 0)
            shotOf(column, "inspector-testo", data.theme)

            editor.sel = [0]
            verify(find("lockNotice").visible)
            shotOf(column, "inspector-bloccato", data.theme)

            editor.sel = [0, 1]
            compare(find("severalCount").text, "2 elementi scelti")
            shotOf(column, "inspector-due", data.theme)

            editor.sel = [1]
            const menu = find("elMenu")
            // The director window's palette, which the menu draws with.
            const palette = menu.palette
            palette.window = Tema.panel
            palette.base = Tema.field
            palette.text = Tema.ink
            palette.button = Tema.hi
            palette.highlight = Tema.sel
            palette.mid = Tema.fieldLine
            palette.placeholderText = Tema.mut
            menu.popup(editor, 700, 300)
            tryCompare(menu, "opened", true)
            Settle.rest(testCase, root).save(fixture.pngPath("elmenu-" + data.theme))
            menu.close()
            tryCompare(menu, "visible", false)

            colorField.visible = true
            editor.visible = false
            shotOf(colorField, "colorfield", data.theme)
            colorField.visible = false
            editor.visible = true
        }
    }
}
