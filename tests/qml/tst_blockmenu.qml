import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Quorvella

// The block menu with the real core on the test library: rundowns "Mattina" (L1 free, C1 song of
// "inno"), "Pomeriggio" (C2) and "Domenica" (D1, D2), days "Giorno 1" and "Giorno 2".
PatientTestCase {
    id: testCase
    name: "BlockMenu"
    when: windowShown

    Component {
        id: hostComponent
        Window {
            property alias menu: blockMenu
            width: 500
            height: 600
            visible: true
            BlockMenu { id: blockMenu }
        }
    }

    SignalSpy { id: asks; target: UiState; signalName: "askText" }
    SignalSpy { id: songDialogs; target: UiState; signalName: "openSongDialog" }
    SignalSpy { id: messages; target: Show; signalName: "message" }

    function init() {
        asks.clear()
        songDialogs.clear()
        messages.clear()
    }

    // Each test leaves the event as it found it.
    function cleanup() {
        while (Show.canUndo)
            Show.undo()
        Show.selectScaletta(0)
    }

    // A menu for the block at a row of the current rundown.
    function menuFor(row) {
        const host = createTemporaryObject(hostComponent, testCase)
        const m = host.menu
        m.key = Show.items.get(row).key
        m.index = row
        m.item = Show.items.get(row)
        return m
    }

    function entry(m, name) {
        for (let i = 0; i < m.count; ++i) {
            const e = m.itemAt(i)
            if (e && (e.objectName === name || (e.subMenu && e.subMenu.objectName === name)))
                return e
        }
        return null
    }

    function subEntries(m, name) {
        const sub = entry(m, name).subMenu
        const list = []
        for (let i = 0; i < sub.count; ++i)
            list.push(sub.itemAt(i))
        return list
    }

    function uids() {
        const list = []
        for (let i = 0; i < Show.items.count; ++i)
            list.push(Show.items.get(i).key)
        return list
    }

    function test_moveEntriesFollowTheRow_data() {
        return [
            { tag: "first of two", scaletta: 0, row: 0, before: false, after: true },
            { tag: "last of two", scaletta: 0, row: 1, before: true, after: false },
            { tag: "only block", scaletta: 1, row: 0, before: false, after: false },
        ]
    }

    function test_moveEntriesFollowTheRow(data) {
        Show.selectScaletta(data.scaletta)
        const m = menuFor(data.row)
        compare(entry(m, "moveBefore").enabled, data.before)
        compare(entry(m, "moveAfter").enabled, data.after)
    }

    function test_moveAfterIsOneStep() {
        const m = menuFor(0)
        entry(m, "moveAfter").triggered()
        compare(uids(), ["C1", "L1"])
        compare(Show.undoText, "Sposta nella scaletta")
    }

    function test_entriesByKind_data() {
        return [
            { tag: "libero", row: 0, rename: true, song: false },
            { tag: "canzone", row: 1, rename: false, song: true },
        ]
    }

    // A hidden entry also takes no height, so the menu shows no gap.
    function test_entriesByKind(data) {
        const m = menuFor(data.row)
        m.popup()
        tryCompare(m, "opened", true)
        for (const [name, shown] of [["rename", data.rename], ["arrangement", data.song],
                                     ["songText", data.song]]) {
            compare(entry(m, name).visible, shown, name)
            compare(entry(m, name).height, shown ? 32 : 0, name)
        }
        m.close()
    }

    function test_bibleBlockShowsNoTextEntries() {
        const m = menuFor(0)
        m.item = { tipo: "bibbia", titolo: "Gv 3,16", template: "" }
        for (const name of ["rename", "arrangement", "songText"])
            compare(entry(m, name).visible, false, name)
    }

    function test_renameAsksAndRenames() {
        const m = menuFor(0)
        entry(m, "rename").triggered()
        compare(asks.count, 1)
        const [title, label, text, accept] = asks.signalArguments[0]
        compare(title, "Rinomina blocco")
        compare(label, "Nome")
        compare(text, "Benvenuti")
        // The answer names the block asked about, even when the menu has moved on since.
        m.key = "C1"
        accept("Accoglienza")
        compare(Show.items.get(0).titolo, "Accoglienza")
        compare(Show.undoText, "Rinomina blocco")
    }

    function test_arrangementSelectsThenAsksWithTheOrder() {
        compare(Show.currentUid, "L1")
        const m = menuFor(1)
        entry(m, "arrangement").triggered()
        compare(Show.currentUid, "C1")
        compare(asks.count, 1)
        const [title, label, text, accept] = asks.signalArguments[0]
        compare(title, "Arrangiamento per questa scaletta")
        compare(label, "Sigle dei gruppi in ordine, es. S1 R S2 R B R")
        compare(text, "S1 R")
        accept("r, s1 r")
        compare(Show.currentInfo.ordine, ["R", "S1", "R"])
        accept("S1 X9")
        compare(messages.signalArguments[0][0], "Nella canzone non c'è il gruppo X9")
        compare(Show.currentInfo.ordine, ["R", "S1", "R"])
    }

    function test_songTextSelectsThenOpensTheDialog() {
        const m = menuFor(1)
        entry(m, "songText").triggered()
        compare(Show.currentUid, "C1")
        compare(songDialogs.count, 1)
        compare(songDialogs.signalArguments[0][0], "inno")
    }

    // Only slide templates, the block's own one checked (the default one when it has none);
    // choosing another stores it on the block.
    function test_templateEntries() {
        const id = Show.newTemplate("Seconda")
        verify(id !== "")
        const m = menuFor(1)
        const entries = subEntries(m, "templateMenu")
        const expected = Show.templates.filter(t => t.uso === "slide")
        verify(Show.templates.length > expected.length)
        compare(entries.map(e => e.text), expected.map(t => t.nome))
        compare(entries.map(e => e.checked), expected.map(t => t.id === m.item.template))
        verify(entries.some(e => e.checked))

        const other = expected.findIndex(t => t.id === id)
        entries[other].triggered()
        compare(Show.undoText, "Cambia template")
        compare(Show.items.get(1).template, id)
        m.item = Show.items.get(1)
        compare(subEntries(m, "templateMenu").map(e => e.checked),
                expected.map(t => t.id === id))
        Show.undo()
        verify(Show.deleteTemplate(id))
    }

    function test_templateEntriesFollowTheList() {
        const m = menuFor(1)
        const before = subEntries(m, "templateMenu").length
        const id = Show.newTemplate("Provvisorio")
        verify(id !== "")
        compare(subEntries(m, "templateMenu").length, before + 1)
        verify(subEntries(m, "templateMenu").some(e => e.text === "Provvisorio"))
        verify(Show.deleteTemplate(id))
        compare(subEntries(m, "templateMenu").length, before)
    }

    function test_rundownEntries() {
        Show.selectScaletta(1)
        const m = menuFor(0)
        for (const name of ["copyMenu", "moveMenu"]) {
            verify(entry(m, name).enabled, name)
            const entries = subEntries(m, name)
            compare(entries.map(e => e.text),
                    ["Giorno 1 · Mattina", "Giorno 1 · Pomeriggio", "Giorno 2 · Domenica"])
            compare(entries.map(e => e.enabled), [true, false, true], name)
        }
        subEntries(m, "moveMenu")[2].triggered()
        compare(messages.signalArguments[0][0], "Spostato in «Domenica»")
        compare(Show.items.count, 0)
        subEntries(m, "copyMenu")[0].triggered()
        compare(messages.count, 1)
    }

    function test_copyLeavesTheBlock() {
        const m = menuFor(1)
        subEntries(m, "copyMenu")[1].triggered()
        compare(messages.signalArguments[0][0], "Copiato in «Pomeriggio»")
        compare(uids(), ["L1", "C1"])
        compare(Show.scalette.get(1).elementi, 2)
    }

    function test_singleRundownDisablesTransfers() {
        Show.removeScaletta(2)
        Show.removeScaletta(1)
        compare(Show.scalette.count, 1)
        const m = menuFor(0)
        compare(entry(m, "copyMenu").enabled, false)
        compare(entry(m, "moveMenu").enabled, false)
    }

    // A real click on the last entry, in an open menu.
    function test_removeClicked() {
        const m = menuFor(0)
        m.popup()
        tryCompare(m, "opened", true)
        const remove = entry(m, "remove")
        compare(remove.text, "Togli dalla scaletta")
        mouseClick(remove)
        compare(uids(), ["C1"])
        compare(Show.undoText, "Togli dalla scaletta")
        tryCompare(m, "visible", false)
    }
}
