import QtQuick
import QtTest
import Quorvella

// The one-line prompt and the rundown dialog of the director window, opened as the other
// documents open them: through the window's requests.
PatientTestCase {
    id: testCase
    name: "TextDialogs"
    when: windowShown

    property var window: null
    property var prompt: null
    property var rundown: null
    property var calls: []

    Component {
        id: controlComponent
        Control {}
    }

    function initTestCase() {
        window = controlComponent.createObject(testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
        prompt = findChild(window, "inputDialog")
        rundown = findChild(window, "scalettaDialog")
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        calls = []
        Show.selectScaletta(0)
    }

    function cleanup() {
        prompt.close()
        rundown.close()
        tryCompare(UiState, "dialogs", 0)
    }

    function key(k, modifiers) {
        fixture.keyClick(window, k, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function ask(text) {
        UiState.askText("Nuova categoria", "Nome", text, t => { calls = calls.concat([t]) })
        tryCompare(prompt, "opened", true)
    }

    // Days and names of the rundowns, in event order.
    function structure() {
        const rows = []
        for (let r = 0; r < Show.scalette.count; ++r) {
            const row = Show.scalette.get(r)
            rows.push(row.giorno + " / " + row.nome)
        }
        return rows
    }

    function test_promptProposesItsTextSelected() {
        ask("Natale")
        const field = prompt.field
        compare(prompt.title, "Nuova categoria")
        compare(prompt.label, "Nome")
        verify(field.activeFocus)
        compare(field.selectedText, "Natale")
        // Enter at once confirms the proposal unchanged.
        key(Qt.Key_Return)
        compare(calls, ["Natale"])
        tryCompare(UiState, "dialogs", 0)

        ask("Natale")
        key(Qt.Key_P)
        compare(prompt.field.text, "p")
        key(Qt.Key_Enter)
        compare(calls, ["Natale", "p"])
        tryCompare(UiState, "dialogs", 0)
    }

    function test_promptTrims_data() {
        const longText = "x".repeat(9998) + "yz"
        return [
            { tag: "blanks around", text: "  \t Pasqua\u00A0\n", close: "ok", calls: ["Pasqua"] },
            { tag: "empty", text: "", close: "ok", calls: [] },
            { tag: "spaces", text: "   ", close: "ok", calls: [] },
            { tag: "line break and tab", text: "\n\t", close: "ok", calls: [] },
            { tag: "long", text: longText, close: "enter", calls: [longText] },
            { tag: "Annulla", text: "Pasqua", close: "cancel", calls: [] },
            { tag: "Escape", text: "Pasqua", close: "escape", calls: [] }
        ]
    }

    function test_promptTrims(row) {
        ask("Natale")
        // The text as the field holds it, however it got there.
        prompt.field.text = row.text
        switch (row.close) {
        case "ok":
            mouseClick(findChild(window, "inputOk"))
            break
        case "enter":
            key(Qt.Key_Return)
            break
        case "cancel":
            mouseClick(prompt.buttons[1])
            break
        case "escape":
            key(Qt.Key_Escape)
            break
        }
        tryCompare(UiState, "dialogs", 0)
        compare(calls, row.calls)
        if (row.tag === "long")
            compare(calls[0].length, 10000)
        // The panel under it never heard the Escape.
        compare(UiState.panel, "")
    }

    // The callback stays until the next request replaces it: a late accept reaches it once more.
    function test_promptKeepsItsCallbackUntilTheNextAsk() {
        ask("Natale")
        key(Qt.Key_Return)
        tryCompare(UiState, "dialogs", 0)
        verify(prompt.callback !== null)
        UiState.askText("Altro", "Nome", "Pasqua", null)
        tryCompare(prompt, "opened", true)
        compare(prompt.callback, null)
        key(Qt.Key_Return)
        compare(calls, ["Natale"])
    }

    function test_rundownOnPosition2() {
        UiState.openScalettaDialog(2)
        tryCompare(rundown, "opened", true)
        compare(rundown.title, "Scaletta")
        compare(rundown.day.count, 2)
        compare(rundown.day.textAt(0), "Giorno 1")
        compare(rundown.day.textAt(1), "Giorno 2")
        compare(rundown.day.editText, "Giorno 2")
        compare(rundown.name.text, "Domenica")
        verify(rundown.name.activeFocus)
        compare(findChild(window, "scalettaOk").text, "Salva")
    }

    function test_newRundownProposesTheCurrentDay() {
        Show.selectScaletta(0)
        UiState.openScalettaDialog(-1)
        tryCompare(rundown, "opened", true)
        compare(rundown.title, "Nuova scaletta")
        compare(rundown.day.editText, "Giorno 1")
        compare(rundown.name.text, "")
        compare(findChild(window, "scalettaOk").text, "Crea")
        rundown.close()
        tryCompare(UiState, "dialogs", 0)
        // Nothing of the last opening shows again.
        Show.selectScaletta(2)
        rundown.name.text = "resto"
        UiState.openScalettaDialog(-5)
        tryCompare(rundown, "opened", true)
        compare(rundown.index, -1)
        compare(rundown.day.editText, "Giorno 2")
        compare(rundown.name.text, "")
    }

    // Enter confirms in the name field only.
    function test_rundownEnter() {
        const before = structure()
        UiState.openScalettaDialog(2)
        tryCompare(rundown, "opened", true)
        rundown.day.forceActiveFocus()
        key(Qt.Key_Return)
        verify(rundown.opened)
        compare(structure(), before)
        rundown.name.forceActiveFocus()
        rundown.name.text = "Culto"
        key(Qt.Key_Return)
        tryCompare(UiState, "dialogs", 0)
        compare(Show.scalette.get(2).nome, "Culto")
        Show.undo()
        compare(structure(), before)
    }

    function test_rundownInputs_data() {
        return [
            { tag: "both empty", index: -1, day: "", name: "",
              after: ["Giorno 1 / Mattina", "Giorno 1 / Pomeriggio", "Giorno 1 / Scaletta",
                      "Giorno 2 / Domenica"], selected: 2, undo: "Nuova scaletta" },
            { tag: "day in other letters", index: -1, day: "giorno 2", name: "Sera",
              after: ["Giorno 1 / Mattina", "Giorno 1 / Pomeriggio", "Giorno 2 / Domenica",
                      "giorno 2 / Sera"], selected: 3, undo: "Nuova scaletta" },
            { tag: "name like a path", index: -1, day: "Giorno 1", name: "a/b/../..",
              after: ["Giorno 1 / Mattina", "Giorno 1 / Pomeriggio", "Giorno 1 / a/b/../..",
                      "Giorno 2 / Domenica"], selected: 2, undo: "Nuova scaletta" },
            { tag: "same name twice", index: -1, day: "Giorno 1", name: "Mattina",
              after: ["Giorno 1 / Mattina", "Giorno 1 / Pomeriggio", "Giorno 1 / Mattina",
                      "Giorno 2 / Domenica"], selected: 2, undo: "Nuova scaletta" },
            { tag: "blanks trimmed", index: 2, day: " Giorno 2 ", name: "  Culto ",
              after: ["Giorno 1 / Mattina", "Giorno 1 / Pomeriggio", "Giorno 2 / Culto"],
              selected: 0, undo: "Rinomina scaletta" },
            { tag: "rename with both emptied", index: 2, day: "", name: "",
              after: ["Giorno 1 / Mattina", "Giorno 1 / Pomeriggio", "Giorno 2 / Domenica"],
              selected: 0, undo: "" },
            { tag: "moved to the first day", index: 2, day: "Giorno 1", name: "",
              after: ["Giorno 1 / Mattina", "Giorno 1 / Pomeriggio", "Giorno 1 / Domenica"],
              selected: 0, undo: "Rinomina scaletta" }
        ]
    }

    function test_rundownInputs(row) {
        const before = structure()
        const undoBefore = Show.undoText
        const entries = fixture.libraryEntries()
        UiState.openScalettaDialog(row.index)
        tryCompare(rundown, "opened", true)
        rundown.day.editText = row.day
        rundown.name.text = row.name
        mouseClick(findChild(window, "scalettaOk"))
        tryCompare(UiState, "dialogs", 0)
        compare(structure(), row.after)
        compare(Show.currentScaletta, row.selected)
        Show.flushSaves()
        if (row.tag === "name like a path") {
            // Stored as typed, and only in the event file.
            verify(fixture.libraryFileText("eventi/convegno.json").indexOf('"a/b/../.."') >= 0)
            compare(fixture.libraryEntries(), entries)
        }
        if (row.undo === "") {
            compare(Show.undoText, undoBefore)
            return
        }
        // One step: one undo brings the event back.
        compare(Show.undoText, row.undo)
        Show.undo()
        compare(structure(), before)
        Show.flushSaves()
        verify(fixture.libraryFileText("eventi/convegno.json").indexOf("a/b/../..") < 0)
    }
}
