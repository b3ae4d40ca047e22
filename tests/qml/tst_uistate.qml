import QtQuick
import QtTest
import Quorvella

PatientTestCase {
    name: "UiState"

    SignalSpy {
        id: toasts
        target: UiState
        signalName: "toast"
    }

    SignalSpy {
        id: messages
        target: Show
        signalName: "message"
    }

    QtObject { id: editorA }
    QtObject { id: editorB }

    function init() {
        fixture.setMac(false)
        toasts.clear()
        messages.clear()
    }

    function cleanupTestCase() {
        fixture.setMac(false)
    }

    function test_defaults() {
        compare(UiState.perRow, 3)
        compare(UiState.category, "")
        compare(UiState.typing, false)
        compare(UiState.dialogs, 0)
        compare(UiState.dialogOpen, false)
        compare(UiState.editorStack, [])
        compare(UiState.topDialog, null)
        compare(UiState.dragPayload, null)
        compare(UiState.panel, "")
        compare(UiState.selectedSlides, [])
        compare(UiState.searchFocused, false)
        compare(UiState.blankTemplate, { "canvas": [1920, 1080], "elementi": [] })
    }

    function test_keys_data() {
        return [
            { tag: "command alone", text: "⌘", windows: "Ctrl" },
            { tag: "shift alone", text: "⇧", windows: "Shift" },
            { tag: "shift command", text: "⇧⌘Z", windows: "Ctrl+Shift+Z" },
            { tag: "command click", text: "⌘-clic", windows: "Ctrl-clic" },
            { tag: "command key", text: "⌘K", windows: "Ctrl+K" },
            { tag: "inside a sentence", text: "Spegni (⌘D) · ⌘-clic, ⇧⌘Z",
              windows: "Spegni (Ctrl+D) · Ctrl-clic, Ctrl+Shift+Z" },
            { tag: "shift before a key", text: "⇧Tab", windows: "Shift+Tab" },
            { tag: "option alone", text: "trascina sposta (guide, ⌥ = libero)",
              windows: "trascina sposta (guide, Alt = libero)" },
            { tag: "shift click", text: "⇧ clic · ⇧-clic", windows: "Shift clic · Shift-clic" },
            { tag: "delete", text: "Elimina (⌫)", windows: "Elimina (Canc)" },
            { tag: "plus and minus", text: "(⌘+ / ⌘−)", windows: "(Ctrl+Più / Ctrl+Meno)" },
            { tag: "option shift command", text: "⌥⇧⌘G", windows: "Ctrl+Alt+Shift+G" },
            { tag: "command enter", text: "⌘Invio", windows: "Ctrl+Invio" },
            { tag: "no symbol", text: "F12", windows: "F12" },
            { tag: "empty", text: "", windows: "" }
        ]
    }

    function test_keys(row) {
        compare(UiState.keys(row.text), row.windows)
        fixture.setMac(true)
        compare(UiState.keys(row.text), row.text)
    }

    function test_platformWords() {
        compare(UiState.computer, "PC")
        // The file browser as this system names it.
        compare(UiState.fromFiles, "dal gestore dei file")
        compare(UiState.inFiles, "nel gestore dei file")
        fixture.setMac(true)
        compare(UiState.computer, "Mac")
        compare(UiState.fromFiles, "dal Finder")
        compare(UiState.inFiles, "nel Finder")
    }

    function test_fold_data() {
        return [
            { tag: "undefined", value: undefined, folded: "" },
            { tag: "null", value: null, folded: "" },
            { tag: "empty", value: "", folded: "" },
            { tag: "accented capitals", value: "Perché È", folded: "perche e" },
            { tag: "every accent", value: "ÀÉÌÒÙ àèìòù ñç", folded: "aeiou aeiou nc" },
            { tag: "no decomposition", value: "ÆØß Ł", folded: "æøß ł" },
            { tag: "a number", value: 12, folded: "12" }
        ]
    }

    function test_fold(row) {
        compare(UiState.fold(row.value), row.folded)
    }

    function test_dialogCount() {
        UiState.dialogs = UiState.dialogs + 1
        verify(UiState.dialogOpen)
        UiState.dialogs = UiState.dialogs + 1
        UiState.dialogs = Math.max(0, UiState.dialogs - 1)
        verify(UiState.dialogOpen)
        UiState.dialogs = Math.max(0, UiState.dialogs - 1)
        verify(!UiState.dialogOpen)
        // A writer that forgets the floor still cannot count below zero.
        UiState.dialogs = UiState.dialogs - 1
        compare(UiState.dialogs, 0)
        verify(!UiState.dialogOpen)
    }

    function test_togglePanel() {
        UiState.togglePanel("media")
        compare(UiState.panel, "media")
        UiState.togglePanel("media")
        compare(UiState.panel, "")
        UiState.togglePanel("media")
        UiState.togglePanel("bibbia")
        compare(UiState.panel, "bibbia")
        UiState.panel = ""
    }

    function test_editorStack() {
        UiState.editorUp(editorA)
        UiState.editorUp(editorA)
        compare(UiState.editorStack.length, 1)
        compare(UiState.topDialog, editorA)
        UiState.editorUp(editorB)
        compare(UiState.topDialog, editorB)
        UiState.editorUp(editorA)
        compare(UiState.editorStack, [editorB, editorA])
        compare(UiState.topDialog, editorA)
        UiState.editorDown(editorA)
        compare(UiState.topDialog, editorB)
        UiState.editorDown(editorA)
        UiState.editorDown(editorB)
        compare(UiState.editorStack, [])
        compare(UiState.topDialog, null)
    }

    function test_templateFor() {
        compare(UiState.templateFor({ "composizione": true }), UiState.blankTemplate)
        compare(UiState.templateFor({ "composizione": false }), Show.currentTemplate)
        compare(UiState.templateFor({}), Show.currentTemplate)
        compare(UiState.templateFor(undefined), Show.currentTemplate)
    }

    function test_requestSignals() {
        const names = ["toast", "openSlideEditor", "openSongDialog", "openTemplateEditor",
                       "openScalettaDialog", "askText", "openImport", "openSettings", "keyHit",
                       "focusSearch", "openTimers", "openExport", "openVideoEditor",
                       "copySelection", "openMessage"]
        for (const name of names)
            verify(typeof UiState[name] === "function" && typeof UiState[name].connect === "function",
                   name)
    }

    function composition() {
        return [ { "tipo": "testo", "testo": "Benvenuti", "x": 100, "y": 80, "w": 800, "h": 200 },
                 { "tipo": "rettangolo", "x": 0, "y": 900, "w": 1920, "h": 180,
                   "colore": "#80000000" } ]
    }

    function test_saveCompositionAsTemplate() {
        const els = composition()
        const id = UiState.saveCompositionAsTemplate("Composizione", els)
        verify(id !== "")
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "Template «Composizione» creato dalla composizione")
        const stored = Show.templateData(id)
        compare(stored.elementi, els)
        compare(stored.nome, "Composizione")
        compare(stored.canvas, [1920, 1080])
        verify(fixture.templateFileExists(id))
    }

    function test_saveCompositionWithoutATemplateFolder() {
        verify(fixture.breakTemplateFolder())
        const id = UiState.saveCompositionAsTemplate("Senza cartella", composition())
        verify(fixture.restoreTemplateFolder())
        compare(id, "")
        compare(toasts.count, 1)
        const text = toasts.signalArguments[0][0]
        compare(text, "Non riesco a creare il template «Senza cartella»")
        // Worded so the window's toast draws it as a warning.
        verify(/^(non |nessun|negli appunti non)|non (trovat|leggibil|riuscit)|errore|manca/i.test(text))
        compare(Show.templateData("senza-cartella").elementi, [])
        verify(!fixture.templateFileExists("senza-cartella"))
    }

    function test_failedSaveLeavesNoTemplate() {
        fixture.refuseSaveOf("rifiutata")
        const id = UiState.saveCompositionAsTemplate("Rifiutata", composition())
        compare(id, "")
        verify(messages.signalArguments.some(args => args[0] === "Template non salvato"))
        compare(toasts.count, 1)
        const text = toasts.signalArguments[0][0]
        compare(text, "Non riesco a salvare il template «Rifiutata»")
        verify(/^(non |nessun|negli appunti non)|non (trovat|leggibil|riuscit)|errore|manca/i.test(text))
        verify(!fixture.templateFileExists("rifiutata"))
        compare(fixture.trashedTemplates("rifiutata"), 1)
        verify(!Show.templates.some(t => t.id === "rifiutata"))
    }
}
