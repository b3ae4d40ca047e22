import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella
import "panels.js" as Panels

// The template panel in the director window's side panel, with the real core on the test library
// ("base" the only audience-slide template beside the stage, message, timer and video-mixer
// ones): which templates are listed, the active block's mark, the card's pointer and menu, and
// creating, duplicating and deleting through the window's own prompt.
PatientTestCase {
    id: testCase
    name: "PanelTemplate"
    when: windowShown

    property var window: null
    property var storedIds: []

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: editorSpy; target: UiState; signalName: "openTemplateEditor" }
    SignalSpy { id: asks; target: UiState; signalName: "askText" }
    SignalSpy { id: messages; target: Show; signalName: "message" }

    // The trash names a template by its id and the second: a name of its own for every
    // template a test makes, so no two deletions of one id fall in the same second.
    property int serial: 0
    function fresh(name) {
        return name + " " + (++serial)
    }

    function doc() {
        return findChild(findChild(window, "sidePanel"), "panelBody").item
    }

    function part(name) {
        const found = findChild(doc(), name)
        verify(found, name)
        return found
    }

    function card(id) {
        const list = part("templateList")
        tryVerify(() => findChild(list, "template_" + id) !== null, 60000, id)
        const found = findChild(list, "template_" + id)
        waitForItemPolished(found)
        return found
    }

    function inCard(id, name) {
        return findChild(card(id), name)
    }

    function listedIds() {
        return doc().rows.map(t => t.id)
    }

    function menuEntry(name) {
        const menu = part("cardMenu")
        for (let i = 0; i < menu.count; ++i) {
            const e = menu.itemAt(i)
            if (e && (e.objectName === name || (e.subMenu && e.subMenu.objectName === name)))
                return e
        }
        verify(false, name)
        return null
    }

    function answer(text) {
        const dialog = findChild(window, "inputDialog")
        tryCompare(dialog, "opened", true)
        dialog.field.text = text
        mouseClick(findChild(window, "inputOk"))
        tryCompare(dialog, "visible", false)
    }

    function closeEditor() {
        const editor = findChild(window, "templateEditor")
        if (editor.visible)
            findChild(window, "templateClose").clicked()
        tryVerify(() => !editor.visible, 60000)
    }

    function openPanel() {
        UiState.panel = "template"
        const panel = findChild(window, "sidePanel")
        tryVerify(() => doc() !== null, 60000)
        waitForRest(panel)
    }

    function initTestCase() {
        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
        storedIds = Show.templates.map(t => t.id)
    }

    function init() {
        UiState.dialogs = 0
        Show.selectScaletta(0)
        Show.selectItem("C1")
        openPanel()
        editorSpy.clear()
        asks.clear()
        messages.clear()
    }

    function cleanup() {
        const menu = doc() ? findChild(doc(), "cardMenu") : null
        if (menu && menu.opened)
            menu.close()
        UiState.panel = ""
        tryVerify(() => doc() === null, 60000)
        closeEditor()
        Panels.closeSheets(testCase, window)
        tryCompare(UiState, "dialogs", 0)
        while (Show.canUndo)
            Show.undo()
        Show.selectScaletta(0)
        // The ids first: the list reads the library afresh at every look.
        const made = Show.templates.map(t => t.id).filter(id => storedIds.indexOf(id) < 0)
        for (const id of made)
            Show.deleteTemplate(id)
        compare(Show.templates.map(t => t.id), storedIds)
    }

    // Audience-slide templates alone, an empty use counting as one.
    function test_listsSlideTemplatesOnly() {
        compare(listedIds(), ["base"])
        const blank = Show.saveTemplate("", { "nome": "Senza uso", "uso": "" })
        const stage = Show.duplicateTemplate("palco", "Palco due")
        verify(blank !== "" && stage !== "")
        compare(listedIds(), ["base", blank])
        tryCompare(part("templateList"), "count", 2)
        compare(inCard(blank, "templateName").text, "Senza uso")
        compare(inCard("base", "templateName").text, "Base")
    }

    function test_noActiveBlock() {
        Show.selectScaletta(2)
        Show.removeItem("D1")
        Show.removeItem("D2")
        compare(Show.currentUid, "")
        compare(part("activeBlock").text, "Nessun blocco scelto")
        const second = Show.newTemplate(fresh("Seconda"))
        for (const id of ["base", second]) {
            compare(inCard(id, "inUseMark").visible, false, id)
            compare(inCard(id, "useButton").visible, false, id)
            compare(card(id).border.width, 1)
            mouseClick(inCard(id, "moreButton"))
            tryCompare(part("cardMenu"), "opened", true)
            compare(menuEntry("useForBlock").enabled, false)
            part("cardMenu").close()
            tryCompare(part("cardMenu"), "visible", false)
        }
    }

    // The mark follows the template the active block is drawn with, its fallback included; one
    // undo moves it back.
    function test_markFollowsTheActiveBlock() {
        const second = Show.newTemplate(fresh("Seconda"))
        compare(part("activeBlock").text, "Blocco attivo: «Inno»")
        const fallback = Show.currentInfo.template
        compare(fallback, "base")
        compare(inCard("base", "inUseMark").visible, true)
        compare(inCard("base", "inUseMark").text, "usato dal blocco attivo")
        compare(inCard("base", "useButton").visible, false)
        compare(card("base").border.width, 1.5)
        verify(Qt.colorEqual(card("base").border.color, Tema.gInk))
        compare(inCard(second, "inUseMark").visible, false)
        verify(Qt.colorEqual(card(second).border.color, Tema.gLine))

        mouseClick(inCard(second, "useButton"))
        compare(Show.currentInfo.template, second)
        compare(inCard(second, "inUseMark").visible, true)
        compare(inCard("base", "useButton").visible, true)
        compare(inCard("base", "inUseMark").visible, false)

        Show.undo()
        compare(inCard("base", "inUseMark").visible, true)
        compare(inCard(second, "inUseMark").visible, false)

        // The menu's item does the same.
        mouseClick(inCard(second, "moreButton"))
        tryCompare(part("cardMenu"), "opened", true)
        menuEntry("useForBlock").triggered()
        compare(Show.currentInfo.template, second)
        compare(inCard(second, "inUseMark").visible, true)
    }

    function test_newTemplateOpensTheEditor() {
        mouseClick(part("newTemplate"))
        compare(Array.from(asks.signalArguments[0]).slice(0, 3),
                ["Nuovo template", "Nome", "Nuovo template"])
        answer("Seconda")
        compare(editorSpy.count, 1)
        compare(editorSpy.signalArguments[0][0], "seconda")
        tryVerify(() => findChild(window, "templateEditor").visible)
        compare(findChild(window, "templateEditor").tplId, "seconda")
        compare(inCard("seconda", "templateName").text, "Seconda")
        closeEditor()

        // The same name again: a card of its own under another id.
        mouseClick(part("newTemplate"))
        answer("Seconda")
        compare(editorSpy.signalArguments[1][0], "seconda-2")
        closeEditor()
        compare(listedIds(), ["base", "seconda", "seconda-2"])
        compare(inCard("seconda-2", "templateName").text, "Seconda")
    }

    function test_duplicateOpensNoEditor() {
        mouseClick(inCard("base", "moreButton"))
        tryCompare(part("cardMenu"), "opened", true)
        part("cardMenu").close()
        menuEntry("duplicateTemplate").triggered()
        compare(Array.from(asks.signalArguments[0]).slice(0, 3),
                ["Duplica template", "Nome", "Base (copia)"])
        answer("Base (copia)")
        compare(inCard("base-copia", "templateName").text, "Base (copia)")
        compare(editorSpy.count, 0)
        compare(findChild(window, "templateEditor").visible, false)
    }

    // The only audience-slide template: the item is there, the core refuses, the card stays.
    function test_deleteTheOnlySlideTemplate() {
        mouseClick(inCard("base", "cardArea"), 200, 70, Qt.RightButton)
        tryCompare(part("cardMenu"), "opened", true)
        const entry = menuEntry("deleteTemplate")
        compare(entry.enabled, true)
        const item = entry.subMenu.itemAt(0)
        compare(item.text, "Sì, elimina «Base» (va nel cestino)")
        item.triggered()
        tryVerify(() => messages.count > 0 && messages.signalArguments[messages.count - 1][0]
                  === "Il template non si può eliminare (ne resta sempre almeno uno)")
        verify(fixture.templateFileExists("base"))
        compare(listedIds(), ["base"])
        verify(card("base"))
    }

    function test_deleteASecond() {
        const second = Show.newTemplate(fresh("Seconda"))
        const trashed = fixture.trashedTemplates(second)
        mouseClick(inCard(second, "moreButton"))
        tryCompare(part("cardMenu"), "opened", true)
        menuEntry("deleteTemplate").subMenu.itemAt(0).triggered()
        compare(fixture.trashedTemplates(second), trashed + 1)
        verify(!fixture.templateFileExists(second))
        compare(listedIds(), ["base"])
        tryCompare(part("templateList"), "count", 1)
        tryVerify(() => messages.count > 0 && messages.signalArguments[messages.count - 1][0]
                  === "Template spostato nel cestino della libreria")
    }

    // The card's buttons take the left button only: a right click on them opens the menu, a left
    // click elsewhere on the card opens the editor.
    function test_cardPointer_data() {
        return [
            { tag: "right on the three dots", target: "moreButton", button: Qt.RightButton,
              menu: true },
            { tag: "left on the three dots", target: "moreButton", button: Qt.LeftButton,
              menu: true },
            { tag: "right on use", target: "useButton", button: Qt.RightButton, menu: true },
            { tag: "right on the name", target: "templateName", button: Qt.RightButton,
              menu: true },
            { tag: "left on the name", target: "templateName", button: Qt.LeftButton,
              editor: true },
            { tag: "left on the preview", target: "preview", button: Qt.LeftButton, editor: true }
        ]
    }

    function test_cardPointer(data) {
        const second = Show.newTemplate(fresh("Seconda"))
        const target = inCard(second, data.target)
        verify(target.visible)
        mouseClick(target, 5, 5, data.button)
        if (data.menu) {
            tryCompare(part("cardMenu"), "opened", true)
            compare(part("cardMenu").tid, second)
            compare(editorSpy.count, 0)
        } else {
            compare(editorSpy.count, 1)
            compare(editorSpy.signalArguments[0][0], second)
            compare(part("cardMenu").visible, false)
            tryVerify(() => findChild(window, "templateEditor").visible)
            compare(findChild(window, "templateEditor").tplId, second)
        }
        compare(Show.currentInfo.template, "base")
    }

    // Every card draws its template as stored, also after a change and a new opening.
    function test_previewsShowTheStoredTemplates() {
        const shape = { "tipo": "rettangolo", "x": 0, "y": 0, "w": 960, "h": 540,
                        "colore": "#FF0000" }
        const id = Show.saveTemplate("", { "nome": "Rosso", "elementi": [shape] })
        const view = inCard(id, "previewView")
        compare(view.template.elementi.length, 1)
        compare(view.content.testo, "Testo di esempio")
        compare(view.content.riferimento, "Riferimento")
        compare(view.onLight, false)
        compare(view.playMedia, false)
        compare(inCard(id, "preview").width, 117)
        compare(inCard(id, "preview").height, 66)
        compare(card(id).height, 84)

        const changed = Show.templateData(id)
        changed.elementi = [shape, Object.assign({}, shape, { "x": 960 })]
        Show.saveTemplate(id, changed)
        // The cards are made anew: each look finds the card of the moment.
        tryVerify(() => {
            const now = part("templateList").itemAtIndex(doc().rows.findIndex(t => t.id === id))
            return now !== null && findChild(now, "previewView").template.elementi.length === 2
        })

        UiState.panel = ""
        tryVerify(() => doc() === null, 60000)
        openPanel()
        compare(inCard(id, "previewView").template.elementi.length, 2)
    }

    function test_longNameIsElided() {
        const name = "Lunghissimo ".repeat(834).slice(0, 10000).trim()
        const id = Show.newTemplate(name)
        verify(id.length <= 60)
        const label = inCard(id, "templateName")
        compare(label.text, name)
        tryCompare(label, "truncated", true)
        verify(label.width < card(id).width)
    }
}
