import QtQuick
import QtTest
import Quorvella
import "panels.js" as Panels

// The video-mixer panel inside the real side panel, with the real settings and network output.
// It runs twice: without the network video library, and beside the stand-in library
// (OMTSTANDIN_RECEIVERS set), where the output really starts its sender.
PatientTestCase {
    id: testCase
    name: "PanelRegia"
    when: windowShown

    property var host: null
    readonly property bool besideLibrary: fixture.hasEnvironment("OMTSTANDIN_RECEIVERS")

    Component {
        id: hostComponent
        PanelHost {}
    }

    SignalSpy { id: editorSpy; target: UiState; signalName: "openTemplateEditor" }

    function part(name) {
        const found = findChild(host.document, name)
        verify(found, name)
        return found
    }

    function subtitle() {
        return findChild(part("omtRow"), "subtitle").text
    }

    function reveal(item) {
        Panels.reveal(testCase, host.document, item)
    }

    function click(item) {
        reveal(item)
        mouseClick(item)
    }

    function choose(box, index) {
        reveal(box)
        mouseClick(box)
        tryVerify(() => box.popup.opened)
        const row = box.popup.contentItem.itemAtIndex(index)
        verify(row, "entry " + index)
        mouseClick(row)
        tryVerify(() => !box.popup.visible)
    }

    function reset() {
        Settings.omtOn = false
        Settings.regiaMode = "nero"
        Settings.regiaTemplate = "regia"
        Settings.outputRegia = "spenta"
        Settings.omtContent = "testo"
        Settings.omtName = "Brevano"
    }

    function initTestCase() {
        reset()
        host = hostComponent.createObject(testCase)
        verify(host)
        UiState.panel = "regia"
        tryVerify(() => host.document !== null)
        waitForRest(host.panel)
        compare(host.panel.width, 440)
    }

    function init() {
        reset()
        host.document.contentY = 0
        editorSpy.clear()
    }

    function cleanupTestCase() {
        reset()
        UiState.panel = ""
        host.destroy()
    }

    function test_modes_data() {
        return [
            { tag: "nero", help: "Testo su nero: sul mixer usa il luma key (o il modo additivo).",
              ground: "#000000" },
            { tag: "verde", help: "Testo su verde: sul mixer usa il chroma key.",
              ground: "#00b140" },
            { tag: "maschera",
              help: "Maschera: il testo in bianco su nero. È il segnale «key» da usare con un'uscita «fill».",
              ground: "#000000" },
            { tag: "programma",
              help: "Programma: come il Pubblico, con lo sfondo (senza gli ingressi video). Resta attivo anche a Diretta spenta." }
        ]
    }

    function test_modes(data) {
        const program = data.tag === "programma"
        click(part("mode_" + data.tag))
        compare(Settings.regiaMode, data.tag)
        for (const mode of ["nero", "verde", "maschera", "programma"])
            compare(part("mode_" + mode).on, mode === data.tag, mode)
        compare(part("modeHelp").text, data.help)
        const view = part("regiaView")
        compare(view.visible, !program)
        compare(part("programMonitor").visible, program)
        compare(part("programMonitor").showInputs, false)
        compare(part("templateRow").visible, !program)
        // The preview never runs a second program or player.
        compare(view.running, false)
        compare(view.playMedia, false)
        if (!program) {
            compare(view.mode, data.tag)
            compare(String(view.color), data.ground)
        }
    }

    function test_unknownModeHasNoHelp() {
        Settings.regiaMode = "alfa"
        compare(part("modeHelp").text, "")
    }

    function test_templateChoice() {
        const box = part("templateBox")
        const mixer = Show.templates.filter(t => t.uso === "regia")
        verify(mixer.length > 0)
        compare(box.model, ["Come il Pubblico"].concat(mixer.map(t => t.nome)))
        compare(box.currentIndex, 1 + mixer.findIndex(t => t.id === "regia"))
        compare(part("editTemplate").enabled, true)
        click(part("editTemplate"))
        compare(editorSpy.signalArguments[0][0], "regia")

        // "Come il Pubblico" stores an empty id and leaves nothing to edit.
        choose(box, 0)
        compare(Settings.regiaTemplate, "")
        compare(box.currentIndex, 0)
        compare(part("editTemplate").enabled, false)
        compare(part("regiaView").templateId, "")
    }

    function test_templateOfAnotherUse() {
        const box = part("templateBox")
        Settings.regiaTemplate = "base"
        compare(box.currentText, "Base")
        choose(box, 0)
        verify(box.model.indexOf("Base") < 0, "dropped once another is chosen")
    }

    // A stored id that is gone: the first entry shows, the setting and "Modifica" stay.
    function test_templateGone() {
        Settings.regiaTemplate = "sparito"
        compare(part("templateBox").currentIndex, 0)
        compare(Settings.regiaTemplate, "sparito")
        compare(part("editTemplate").enabled, true)
    }

    function test_content() {
        compare(part("contentText").on, true)
        compare(part("contentProgram").on, false)
        click(part("contentProgram"))
        compare(Settings.omtContent, "programma")
        compare(part("contentText").on, false)
        compare(part("contentProgram").on, true)
        click(part("contentText"))
        compare(Settings.omtContent, "testo")
    }

    function test_name_data() {
        return [
            { tag: "blank", typed: "   ", stored: "Brevano" },
            { tag: "empty", typed: "", stored: "Brevano" },
            { tag: "trimmed", typed: "  Sala grande ", stored: "Sala grande" }
        ]
    }

    function test_name(data) {
        const field = part("omtName")
        compare(field.text, "Brevano")
        field.text = data.typed
        field.editingFinished()
        compare(Settings.omtName, data.stored)
        compare(field.text, data.stored, "the field shows the stored name")
    }

    function test_previewBorder() {
        const preview = part("preview")
        compare(preview.border.color, Tema.gLine)
        compare(preview.border.width, 1)
        choose(part("outputBox"), 1)
        compare(Settings.outputRegia, "finestra")
        compare(preview.border.color, Tema.gInk)
        compare(preview.border.width, 1.5)
    }

    function test_noSyphonHere() {
        compare(part("syphonRow").visible, false)
    }

    function test_withoutLibrary() {
        if (besideLibrary)
            skip("the library is beside the runner")
        compare(Rete.omtDisponibile, false)
        compare(subtitle(), "non disponibile")
        compare(part("omtSwitch").enabled, false)
        Settings.omtOn = true
        compare(subtitle(), "non disponibile: libomt non trovata")
        compare(part("omtSwitch").text, "Spegni")
        compare(part("omtAddress").visible, false)
    }

    function test_besideLibrary() {
        if (!besideLibrary)
            skip("no library beside the runner")
        compare(Rete.omtDisponibile, true)
        compare(subtitle(), "spento")
        const button = part("omtSwitch")
        compare(button.enabled, true)
        compare(button.text, "Accendi")
        compare(button.primary, true)

        click(button)
        compare(Settings.omtOn, true)
        compare(button.text, "Spegni")
        compare(button.primary, false)
        tryCompare(Rete, "attiva", true, 60000)
        compare(subtitle(), "acceso · nessun ricevitore")
        tryCompare(part("omtAddress"), "visible", true, 60000)
        compare(part("omtAddress").text, "OMT si vede come: 127.0.0.1:6400")

        // One, then two receivers connect (changed while no sender runs).
        click(button)
        compare(subtitle(), "spento")
        compare(part("omtAddress").visible, false)
        fixture.setEnvironment("OMTSTANDIN_RECEIVERS", "1", true)
        click(button)
        tryCompare(findChild(part("omtRow"), "subtitle"), "text", "in onda · 1 ricevitore", 60000)
        click(button)
        fixture.setEnvironment("OMTSTANDIN_RECEIVERS", "2", true)
        click(button)
        tryCompare(findChild(part("omtRow"), "subtitle"), "text", "in onda · 2 ricevitori", 60000)
        click(button)
        fixture.setEnvironment("OMTSTANDIN_RECEIVERS", "0", true)
        compare(subtitle(), "spento")
    }

    // A sender the library refuses is an error, neither "off" nor "on".
    function test_failureShows() {
        if (!besideLibrary)
            skip("no library beside the runner")
        fixture.setEnvironment("OMTSTANDIN_NO_SENDER", "1", true)
        Settings.omtOn = true
        tryCompare(findChild(part("omtRow"), "subtitle"), "text",
                   "errore: libomt non ha creato la sorgente di rete", 5000)
        Settings.omtOn = false
        fixture.setEnvironment("OMTSTANDIN_NO_SENDER", "", false)
        compare(subtitle(), "spento")
        Settings.omtOn = true
        tryCompare(Rete, "attiva", true, 60000)
        compare(subtitle(), "acceso · nessun ricevitore")
    }
}
