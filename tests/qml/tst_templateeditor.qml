import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella
import "panels.js" as Panels

// The template editor in the director window, with the real core on the test library ("base"
// without elements, and the stage, message, timer and video-mixer templates): opening, the bar
// for each use, unsaved edits, saving to the template's file, renaming, creating, duplicating and
// deleting through the window's own prompt, and the samples on the canvas.
PatientTestCase {
    id: testCase
    name: "TemplateEditor"
    when: windowShown

    property var window: null
    property var editor: null
    property var stored: ({})
    property var storedIds: []

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: toasts; target: UiState; signalName: "toast" }
    SignalSpy { id: messages; target: Show; signalName: "message" }
    SignalSpy { id: asks; target: UiState; signalName: "askText" }

    function part(name) {
        const found = findChild(editor, name)
        verify(found, name)
        return found
    }

    function canvas() {
        return part("canvasTemplate")
    }

    function menuEntry(name) {
        const menu = part("templateMenu")
        for (let i = 0; i < menu.count; ++i) {
            const e = menu.itemAt(i)
            if (e && (e.objectName === name || (e.subMenu && e.subMenu.objectName === name)))
                return e
        }
        verify(false, name)
        return null
    }

    function openOn(id) {
        UiState.openTemplateEditor(id)
        tryCompare(editor, "opened", true)
    }

    // The add buttons are made anew when the use changes: clicked once they are placed.
    function addRectangle() {
        const button = findChild(canvas(), "add_rettangolo")
        waitForItemPolished(button.parent)
        mouseClick(button)
        compare(canvas().elements[canvas().elements.length - 1].tipo, "rettangolo")
    }

    function lastToast() {
        return toasts.count > 0 ? toasts.signalArguments[toasts.count - 1][0] : ""
    }

    function fileOf(id) {
        const text = fixture.libraryFileText("template/" + id + ".json")
        return text === "" ? null : JSON.parse(text)
    }

    // The window's prompt as the operator answers it.
    function answer(text) {
        const dialog = findChild(window, "inputDialog")
        tryCompare(dialog, "opened", true)
        dialog.field.text = text
        mouseClick(findChild(window, "inputOk"))
        tryCompare(dialog, "visible", false)
    }

    // The texts drawn on the canvas, with their colours.
    function drawnTexts() {
        const out = {}
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "text" && child.text !== undefined && child.visible)
                    out[child.text] = child.color
                walk(child)
            }
        }
        walk(canvas())
        return out
    }

    function initTestCase() {
        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
        editor = findChild(window, "templateEditor")
        verify(editor)
        storedIds = Show.templates.map(t => t.id)
        compare(storedIds, ["base", "messaggio", "palco", "regia", "timer"])
        for (const id of storedIds)
            stored[id] = fixture.libraryFileText("template/" + id + ".json")
    }

    function init() {
        UiState.dialogs = 0
        Settings.stageTemplate = "palco"
        toasts.clear()
        messages.clear()
        asks.clear()
    }

    // Every test leaves the library's templates as they were.
    function cleanup() {
        if (editor.visible)
            part("templateClose").clicked()
        Panels.closeSheets(testCase, window)
        tryVerify(() => !editor.visible, 60000)
        tryCompare(UiState, "dialogs", 0)
        // The ids first: the list reads the library afresh at every look.
        const made = Show.templates.map(t => t.id).filter(id => storedIds.indexOf(id) < 0)
        for (const id of made)
            Show.deleteTemplate(id)
        for (const id of storedIds) {
            if (fixture.libraryFileText("template/" + id + ".json") !== stored[id]) {
                const original = JSON.parse(stored[id])
                Show.saveTemplate(id, original)
            }
        }
        compare(Show.templates.map(t => t.id), storedIds)
        Settings.stageTemplate = "palco"
    }

    function test_showEachUse_data() {
        return [
            { tag: "first id, any use", id: "", tplId: "base", title: "TEMPLATE", slide: true,
              picker: ["Base"] },
            { tag: "palco", id: "palco", tplId: "palco", title: "TEMPLATE DEL PALCO", slide: false },
            { tag: "messaggio", id: "messaggio", tplId: "messaggio",
              title: "MESSAGGIO AL PUBBLICO", slide: false },
            { tag: "timer", id: "timer", tplId: "timer", title: "TIMER SUL PUBBLICO", slide: false },
            { tag: "regia", id: "regia", tplId: "regia", title: "TEMPLATE", slide: false }
        ]
    }

    function test_showEachUse(data) {
        openOn(data.id)
        compare(editor.tplId, data.tplId)
        compare(editor.dirty, false)
        compare(part("templateTitle").text, data.title)
        // Live inputs belong to audience-slide templates only.
        compare(findChild(canvas(), "add_ingresso") !== null, data.slide)
        compare(findChild(canvas(), "add_testo") !== null, true)
        mouseClick(part("templateMenuButton"))
        tryCompare(part("templateMenu"), "opened", true)
        const newRow = menuEntry("menuNewTemplate")
        compare(newRow.visible, data.slide)
        compare(newRow.height > 0, data.slide)
        compare(newRow.enabled, data.slide)
        part("templateMenu").close()
        tryCompare(part("templateMenu"), "visible", false)
        // The picker holds the templates of the edited use alone, the edited one current.
        const picker = part("templatePicker")
        const use = Show.templates.find(t => t.id === data.tplId).uso
        compare(picker.count, Show.templates.filter(t => t.uso === use).length)
        compare(picker.currentIndex, 0)
        compare(picker.displayText, Show.templates.find(t => t.id === data.tplId).nome)
        if (data.picker)
            compare(picker.model.map(t => t.nome), data.picker)
        compare(UiState.dialogs, 1)
        compare(UiState.topDialog, editor)
        compare(canvas().keysActive, true)
        compare(canvas().activeFocus, true)
    }

    // The picker lists only the edited use and switches between them while clean.
    function test_pickerSwitchesWithinTheUse() {
        const copy = Show.duplicateTemplate("palco", "Palco sera")
        verify(copy !== "")
        openOn("palco")
        const picker = part("templatePicker")
        compare(picker.model.map(t => t.id), ["palco", copy].sort())
        picker.activated(picker.model.findIndex(t => t.id === copy))
        compare(editor.tplId, copy)
        compare(editor.data.nome, "Palco sera")
        compare(picker.currentIndex, picker.model.findIndex(t => t.id === copy))
        compare(part("templateTitle").text, "TEMPLATE DEL PALCO")
    }

    function test_oneEditMakesItDirty() {
        const second = Show.newTemplate("Seconda")
        openOn("base")
        addRectangle()
        compare(editor.dirty, true)
        compare(editor.data.elementi.length, 1)
        compare(part("unsavedNotice").visible, true)
        compare(part("templateSave").enabled, true)
        compare(part("templateClose").text, "Chiudi senza salvare")
        compare(part("templatePicker").enabled, false)
        compare(menuEntry("menuNewTemplate").enabled, false)
        compare(menuEntry("menuDuplicateTemplate").enabled, false)
        compare(menuEntry("menuRenameTemplate").enabled, true)
        compare(menuEntry("menuDeleteTemplate").enabled, true)

        // The dimmed picker says why when hovered.
        const hover = part("pickerHover")
        mouseMove(hover, 20, 10)
        tryVerify(() => hover.ToolTip.toolTip.visible, 60000)
        compare(hover.ToolTip.text, "Salva o chiudi prima di cambiare template")
        mouseMove(part("templateBar"), 2, 2)

        // Undoing back to the stored state keeps the edits unsaved.
        canvas().undo()
        compare(editor.data.elementi, [])
        compare(editor.dirty, true)
        compare(part("templateSave").enabled, true)
        verify(second !== "")
    }

    // Unsaved edits never reach the file: not while editing, not on closing; Escape closes nothing.
    function test_unsavedEditsAreDropped() {
        const before = fixture.libraryFileText("template/base.json")
        openOn("base")
        addRectangle()
        addRectangle()
        compare(fixture.libraryFileText("template/base.json"), before)

        fixture.keyClick(window, Qt.Key_Escape, Qt.NoModifier)
        compare(editor.visible, true)
        compare(editor.dirty, true)

        // Asked again while dirty: the stored template comes back.
        openOn("base")
        compare(editor.dirty, false)
        compare(editor.data.elementi, [])
        compare(canvas().elements, [])

        addRectangle()
        mouseClick(part("templateClose"))
        tryCompare(editor, "visible", false)
        compare(UiState.dialogs, 0)
        compare(fixture.libraryFileText("template/base.json"), before)
        compare(toasts.count, 0)

        openOn("base")
        compare(editor.dirty, false)
        compare(canvas().elements, [])
        compare(part("templateClose").text, "Chiudi")
        compare(part("templateSave").enabled, false)
        compare(part("unsavedNotice").visible, false)
    }

    // A template without elements shows an empty canvas; saving after an addition stores the
    // list, pictures relative to the template folder, and redraws the rundown's blocks.
    function test_saveWritesTheFile() {
        openOn("base")
        compare(canvas().elements, [])
        compare(findChild(canvas(), "emptyHint").visible, true)
        for (const name of ["layerUp", "layerDown", "layerHide", "layerGroup", "layerUngroup",
                            "layerDuplicate", "layerDelete"])
            compare(findChild(canvas(), name).enabled, false, name)

        const picture = Show.importAsset(fixture.writePicture("foto.png", 40, 20))
        verify(picture.startsWith("file://"))
        addRectangle()
        canvas().add({ "tipo": "immagine", "src": picture, "x": 0, "y": 0, "w": 400, "h": 200 })
        Show.selectItem("L1")
        compare(Show.currentInfo.template, "base")
        mouseClick(part("templateSave"))

        compare(editor.dirty, false)
        compare(editor.tplId, "base")
        compare(lastToast(), "Template salvato")
        compare(part("templateClose").text, "Chiudi")
        const file = fileOf("base")
        compare(file.formato, "quorvella.template/1")
        compare(file.id, undefined)
        compare(file.nome, "Base")
        compare(file.elementi.length, 2)
        compare(file.elementi[0].tipo, "rettangolo")
        compare(file.elementi[1].src, "media/" + picture.split("/").pop())
        compare(Show.currentTemplate.elementi.length, 2)
    }

    // The library refuses to overwrite a file of a newer version: the edits stay unsaved.
    function test_refusedSaveStaysDirty() {
        fixture.refuseSaveOf("rifiutato")
        const id = Show.newTemplate("Rifiutato")
        compare(id, "rifiutato")
        openOn(id)
        addRectangle()
        toasts.clear()
        messages.clear()
        mouseClick(part("templateSave"))
        compare(editor.tplId, id)
        compare(editor.dirty, true)
        verify(!toasts.signalArguments.some(a => a[0] === "Template salvato"))
        tryVerify(() => messages.signalArguments.some(a => a[0] === "Template non salvato"))
        compare(part("templateSave").enabled, true)

        // A refused rename leaves the working copy's name.
        const name = editor.data.nome
        editor.rename("Altro nome")
        compare(editor.data.nome, name)
        tryVerify(() => messages.count > 0
                  && messages.signalArguments[messages.count - 1][0] === "Template non salvato")
    }

    // A write that fails but waits in the library's retry counts as saved.
    function test_saveIntoABrokenFolderWaitsForTheRetry() {
        openOn("base")
        addRectangle()
        verify(fixture.breakTemplateFolder())
        mouseClick(part("templateSave"))
        compare(editor.dirty, false)
        compare(lastToast(), "Template salvato")
        compare(Show.templateData("base").elementi.length, 1)
        compare(Salvataggi.failing, true)
        verify(fixture.restoreTemplateFolder())
        Salvataggi.retry()
        compare(Salvataggi.count, 0)
        compare(fileOf("base").elementi.length, 1)
    }

    // A rename stores the name alone at once; the other edits stay unsaved.
    function test_renameWhileDirty() {
        openOn("base")
        addRectangle()
        menuEntry("menuRenameTemplate").triggered()
        compare(asks.signalArguments[0][0], "Rinomina template")
        compare(asks.signalArguments[0][1], "Nome")
        compare(asks.signalArguments[0][2], "Base")
        answer("  Principale  ")
        compare(fileOf("base").nome, "Principale")
        compare(fileOf("base").elementi || [], [])
        compare(editor.tplId, "base")
        compare(editor.data.nome, "Principale")
        compare(editor.data.elementi.length, 1)
        compare(editor.dirty, true)
        compare(part("unsavedNotice").visible, true)
        compare(part("templateSave").enabled, true)
        compare(part("templatePicker").displayText, "Principale")
    }

    function test_newTemplateFromTheMenu() {
        openOn("base")
        menuEntry("menuNewTemplate").triggered()
        compare(Array.from(asks.signalArguments[0]).slice(0, 3),
                ["Nuovo template", "Nome del nuovo template", "Nuovo template"])
        answer("Prova")
        compare(editor.tplId, "prova")
        compare(editor.dirty, false)
        compare(editor.data.nome, "Prova")
        compare(canvas().elements.length, 1)
        compare(canvas().elements[0].contenuto, "{testo}")
        compare(part("templatePicker").displayText, "Prova")
        compare(part("templatePicker").count, 2)

        // A blank answer never reaches the core.
        const before = Show.templates.length
        menuEntry("menuNewTemplate").triggered()
        const dialog = findChild(window, "inputDialog")
        tryCompare(dialog, "opened", true)
        dialog.field.text = "   "
        mouseClick(findChild(window, "inputOk"))
        compare(Show.templates.length, before)
        compare(editor.tplId, "prova")
    }

    function test_duplicateFromTheMenu() {
        openOn("base")
        menuEntry("menuDuplicateTemplate").triggered()
        compare(Array.from(asks.signalArguments[0]).slice(0, 3),
                ["Duplica template", "Nome del nuovo template", "Base (copia)"])
        answer("Base (copia)")
        compare(editor.tplId, "base-copia")
        compare(editor.data.nome, "Base (copia)")
        compare(editor.uso, "slide")
        verify(fixture.templateFileExists("base-copia"))
    }

    // A name of 10,000 characters is stored whole under an id of at most 60 characters, and the
    // picker elides it.
    function test_veryLongName() {
        openOn("base")
        const name = "Lunghissimo ".repeat(834).slice(0, 10000)
        menuEntry("menuNewTemplate").triggered()
        answer(name)
        verify(editor.tplId !== "base")
        verify(editor.tplId.length <= 60, editor.tplId)
        compare(fileOf(editor.tplId).nome, name.trim())
        const picker = part("templatePicker")
        compare(picker.width, 280)
        compare(picker.displayText, name.trim())
        tryCompare(picker.contentItem, "truncated", true)
    }

    function test_deleteEnabled_data() {
        return [
            { tag: "only slide template", open: "base", copyOf: "", enabled: false },
            { tag: "slide with a second", open: "base", copyOf: "base", enabled: true },
            { tag: "stage template in use", open: "palco", copyOf: "palco", enabled: false },
            { tag: "second stage template", open: "copy", copyOf: "palco", enabled: true },
            { tag: "messaggio with a second", open: "messaggio", copyOf: "messaggio",
              enabled: true },
            { tag: "video mixer in use", open: "regia", copyOf: "regia", enabled: true }
        ]
    }

    function test_deleteEnabled(data) {
        const copy = data.copyOf !== "" ? Show.duplicateTemplate(data.copyOf, "Copia " + data.tag) : ""
        openOn(data.open === "copy" ? copy : data.open)
        compare(menuEntry("menuDeleteTemplate").enabled, data.enabled)
        addRectangle()
        compare(menuEntry("menuDeleteTemplate").enabled, data.enabled)
    }

    // Into the trash, on to the first template of the same use left, with the editor's notice.
    function test_deleteMovesOn() {
        const copy = Show.duplicateTemplate("palco", "Palco prova")
        openOn(copy)
        addRectangle()
        const item = menuEntry("menuDeleteTemplate").subMenu.itemAt(0)
        compare(item.text, "Sì, elimina «Palco prova»")
        item.triggered()
        verify(!fixture.templateFileExists(copy))
        compare(fixture.trashedTemplates(copy), 1)
        verify(fixture.libraryEntries().some(p => new RegExp("^cestino/template-" + copy
                                                             + "-\\d{8}-\\d{6}\\.json$").test(p)))
        compare(editor.tplId, "palco")
        compare(editor.dirty, false)
        compare(editor.visible, true)
        tryVerify(() => messages.signalArguments.some(
                      a => a[0] === "Template spostato nel cestino della libreria"))
        compare(lastToast(), "«Palco prova» spostato nel cestino della libreria")
    }

    // The last template of its use goes and the editor closes; a refusal leaves it where it is.
    function test_deleteTheLastOfItsUse() {
        openOn("regia")
        editor.remove()
        tryCompare(editor, "visible", false)
        verify(!Show.templates.some(t => t.id === "regia"))
        compare(lastToast(), "«" + JSON.parse(stored.regia).nome + "» spostato nel cestino della libreria")

        openOn("base")
        toasts.clear()
        editor.remove()
        compare(editor.visible, true)
        compare(editor.tplId, "base")
        verify(fixture.templateFileExists("base"))
        compare(lastToast(), "")
        tryVerify(() => messages.count > 0 && messages.signalArguments[messages.count - 1][0]
                  === "Il template non si può eliminare (ne resta sempre almeno uno)")
    }

    // An id the library does not hold opens empty as an audience-slide template and is stored
    // under that id once edited.
    function test_unknownId() {
        openOn("nessuno")
        compare(editor.tplId, "nessuno")
        compare(editor.uso, "slide")
        compare(part("templateTitle").text, "TEMPLATE")
        compare(editor.data.nome, undefined)
        compare(part("templatePicker").currentIndex, -1)
        compare(part("templatePicker").displayText, "")
        compare(canvas().elements, [])
        addRectangle()
        mouseClick(part("templateSave"))
        compare(editor.tplId, "nessuno")
        verify(fixture.templateFileExists("nessuno"))
        compare(fileOf("nessuno").elementi.length, 1)
    }

    // The ten sample texts on the canvas: the template's own style, the timer in its normal
    // colour, the long verse on demand.
    function test_samplesOnTheCanvas() {
        const elements = ["{testo}", "{riferimento}", "{timer}", "{stato}"].map((c, i) => ({
            "tipo": "testo", "contenuto": c, "x": 0, "y": i * 270, "w": 1920, "h": 260,
            "colore": "#123456", "coloreScaduto": "#FF0000", "max": 40, "min": 10 }))
        const id = Show.saveTemplate("", { "nome": "Campioni", "uso": "palco",
                                           "canvas": [1920, 1080], "elementi": elements })
        openOn(id)
        compare(Object.keys(editor.sample).sort(),
                ["blocco", "messaggio", "ora", "riferimento", "stato", "successivo", "testo",
                 "timer", "titolo", "titoloTimer"])
        // Built with the editor, not at this opening.
        verify(/^\d\d:\d\d$/.test(editor.sample.ora), editor.sample.ora)
        tryVerify(() => drawnTexts()["Sei qui con noi,\npresenza che non passa"] !== undefined)
        const drawn = drawnTexts()
        verify(Qt.colorEqual(drawn["Giovanni 3:16 · Riveduta"], "#123456"), "Giovanni 3:16 · Riveduta")
        verify(Qt.colorEqual(drawn["4:59"], "#123456"), "4:59")
        verify(Qt.colorEqual(drawn["IN ONDA"], "#123456"), "IN ONDA")

        const built = editor.sample
        const before = Qt.formatTime(new Date(), "HH:mm")
        mouseClick(part("longSample"))
        const after = Qt.formatTime(new Date(), "HH:mm")
        compare(editor.longSample, true)
        verify(editor.sample !== built)
        verify(editor.sample.ora === before || editor.sample.ora === after, editor.sample.ora)
        tryVerify(() => drawnTexts()["Poiché Iddio ha tanto amato il mondo, che ha dato il suo unigenito Figliuolo, affinché chiunque crede in lui non perisca, ma abbia vita eterna."] !== undefined)

        // The long text and the preview ground stay across templates and openings.
        canvas().previewMode = "chiaro"
        mouseClick(part("templateClose"))
        tryCompare(editor, "visible", false)
        openOn("base")
        compare(editor.longSample, true)
        compare(part("longSample").checked, true)
        compare(canvas().previewMode, "chiaro")
        mouseClick(part("longSample"))
        compare(editor.longSample, false)
        canvas().previewMode = "nessuno"
    }

    // The samples follow a new interface language.
    function test_samplesFollowTheLanguage() {
        fixture.followLanguageInWindow(true)
        openOn("palco")
        Settings.language = "en"
        tryCompare(editor.sample, "stato", "ON AIR")
        compare(editor.sample.testo, "You are here with us,\na presence that never fades")
        compare(editor.sample.timer, "4:59")
        Settings.language = "it"
        tryCompare(editor.sample, "stato", "IN ONDA")
        fixture.followLanguageInWindow(false)
    }

    // Keys go to the top editor alone.
    function test_keysOnlyOnTop() {
        openOn("base")
        compare(canvas().keysActive, true)
        const other = Qt.createQmlObject("import QtQml; QtObject {}", testCase)
        UiState.editorUp(other)
        compare(canvas().keysActive, false)
        UiState.editorDown(other)
        compare(canvas().keysActive, true)
        other.destroy()
    }
}
