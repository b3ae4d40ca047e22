import QtQuick
import QtQuick.Controls
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The template editor and the template panel as OpenGL draws them, in both themes: pictures for
// a person to look at.
Rectangle {
    id: root

    width: 1400
    height: 860
    color: "#808080"

    Rectangle {
        id: desk
        width: 1000
        height: 860
        color: Tema.bg

        Rectangle {
            id: work
            x: 68
            width: parent.width - 68
            height: parent.height
            color: Tema.dark ? "#23252C" : "#D2D4DA"
        }

        SidePanel {
            id: panel
            x: 76
            y: 10
            z: 60
            height: desk.height - 20
            blurSource: work
        }
    }

    TemplateEditor { id: editor }

    PatientTestCase {
        id: testCase
        name: "TemplateEditorPixels"
        when: windowShown

        property var made: []

        function initTestCase() {
            const shapes = [
                { "nome": "Fascia", "elementi": [
                    { "tipo": "rettangolo", "x": 0, "y": 700, "w": 1920, "h": 380,
                      "colore": "#0C4A5E", "opacita": 0.85 },
                    { "tipo": "testo", "contenuto": "{testo}", "x": 120, "y": 740, "w": 1680,
                      "h": 300, "max": 90, "min": 40 }] },
                { "nome": "Titolo grande", "elementi": [
                    { "tipo": "ellisse", "x": 560, "y": 140, "w": 800, "h": 800,
                      "colore": "#7A2E8C" },
                    { "tipo": "testo", "contenuto": "{testo}", "x": 160, "y": 300, "w": 1600,
                      "h": 480, "max": 120, "min": 40 },
                    { "tipo": "testo", "contenuto": "{riferimento}", "x": 160, "y": 860,
                      "w": 1600, "h": 120, "max": 60, "min": 20, "colore": "#FFD36B" }] }
            ]
            for (const t of shapes)
                made.push(Show.saveTemplate("", t))
            Show.selectItem("C1")
            Show.setItemTemplate("C1", made[0])
        }

        function cleanupTestCase() {
            UiState.panel = ""
            if (editor.visible)
                editor.close()
            while (Show.canUndo)
                Show.undo()
            for (const id of made)
                Show.deleteTemplate(id)
            Settings.uiTheme = "scuro"
        }

        function themes() {
            return [{ tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" }]
        }

        function saveEditor(name, theme) {
            Settle.rest(testCase, root).save(fixture.pngPath(name + "-" + theme))
        }

        function test_stageTemplate_data() { return themes() }

        // The stage template with the samples.
        function test_stageTemplate(data) {
            Settings.uiTheme = data.theme
            editor.show("palco")
            tryCompare(editor, "opened", true)
            saveEditor("template-editor-palco", data.theme)
            editor.close()
            tryCompare(editor, "visible", false)
        }

        function test_unsaved_data() { return themes() }

        // One edit: the notice, "Chiudi senza salvare", "Salva" lit, the picker dimmed.
        function test_unsaved(data) {
            Settings.uiTheme = data.theme
            editor.show(made[1])
            tryCompare(editor, "opened", true)
            const canvas = findChild(editor, "canvasTemplate")
            canvas.add({ "tipo": "rettangolo", "x": 120, "y": 80, "w": 500, "h": 200,
                         "colore": "#E0A030", "raggio": 30 })
            compare(editor.dirty, true)
            saveEditor("template-editor-modificato", data.theme)
            editor.close()
            tryCompare(editor, "visible", false)
        }

        function test_panel_data() { return themes() }

        // Three cards with their previews, the active block's one marked.
        function test_panel(data) {
            Settings.uiTheme = data.theme
            const doc = Settle.openPanel(testCase, panel, "template")
            const card = findChild(doc, "template_" + made[0])
            verify(card)
            tryCompare(findChild(card, "inUseMark"), "visible", true)
            Settle.rest(testCase, desk).save(fixture.pngPath("panel-template-" + data.theme))
            Settle.closePanel(testCase, panel)
        }
    }
}
