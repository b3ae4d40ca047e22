import QtQuick
import QtTest
import Quorvella

// The song text dialog of the director window: new songs from pasted lyrics, and a song's whole
// text rewritten, opened as the other documents open it.
PatientTestCase {
    id: testCase
    name: "SongDialog"
    when: windowShown

    property var window: null
    property var dialog: null
    property var failures: []

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: toasts; target: UiState; signalName: "toast" }
    SignalSpy { id: messages; target: Show; signalName: "message" }

    // The core's failure mark is readable only while its message is handed out.
    Connections {
        target: Show
        function onMessage(text) {
            if (Show.messageFailed)
                testCase.failures = testCase.failures.concat([text])
        }
    }

    function initTestCase() {
        window = controlComponent.createObject(testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
        dialog = findChild(window, "songDialog")
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        Show.selectScaletta(0)
        Show.selectItem("L1")
        toasts.clear()
        messages.clear()
        failures = []
    }

    function cleanup() {
        dialog.close()
        tryCompare(UiState, "dialogs", 0)
    }

    function key(k, modifiers) {
        fixture.keyClick(window, k, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function blocks() {
        const rows = []
        for (let r = 0; r < Show.items.count; ++r)
            rows.push(Show.items.get(r).key)
        return rows
    }

    function openNew() {
        UiState.openSongDialog("")
        tryCompare(dialog, "opened", true)
    }

    // The song the last confirmation stored, as its file holds it.
    function newSongIds(before) {
        return Show.allSongIds().filter(id => before.indexOf(id) < 0)
    }

    function storedSong(id) {
        Show.flushSaves()
        const text = fixture.libraryFileText("canzoni/" + id + ".json")
        return text === "" ? null : JSON.parse(text)
    }

    function test_newSongOpensEmpty() {
        openNew()
        compare(dialog.title, "Nuova canzone")
        verify(dialog.titleField.visible)
        verify(dialog.titleField.activeFocus)
        verify(dialog.addToo.visible)
        verify(dialog.addToo.checked)
        compare(dialog.addToo.text, "Aggiungi anche alla scaletta, dopo il blocco attivo")
        compare(findChild(window, "songOk").text, "Crea canzone")
        // 1440 × 900 leaves room for the largest size.
        compare(dialog.width, Math.min(760, window.contentItem.width - 80))
        compare(dialog.height, Math.min(720, window.contentItem.height - 80))
        // Enter in the title does not confirm; in the text it is a line break.
        key(Qt.Key_Return)
        verify(dialog.opened)
        compare(toasts.count, 0)
        dialog.text.forceActiveFocus()
        key(Qt.Key_A)
        key(Qt.Key_Return)
        key(Qt.Key_B)
        compare(dialog.text.text, "a\nb")
        verify(dialog.opened)
    }

    function test_createSong_data() {
        return [
            { tag: "added after the active block", addToo: true },
            { tag: "library only", addToo: false }
        ]
    }

    function test_createSong(row) {
        const before = Show.allSongIds()
        const rundownBefore = blocks()
        openNew()
        dialog.titleField.text = "  Salmo 23 "
        dialog.text.text = "Titolo: Altro\n\nIl Signore è il mio pastore"
        dialog.addToo.checked = row.addToo
        mouseClick(findChild(window, "songOk"))
        tryCompare(UiState, "dialogs", 0)
        const ids = newSongIds(before)
        compare(ids.length, 1)
        const song = storedSong(ids[0])
        compare(song.titolo, "Salmo 23")
        compare(song.fonte, "testo incollato")
        compare(song.template, "vesk")
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "Canzone creata")
        if (row.addToo) {
            const after = blocks()
            compare(after.length, rundownBefore.length + 1)
            compare(after[after.indexOf("L1") + 1], Show.currentUid)
            compare(Show.currentInfo.tipo, "canzone")
            compare(Show.currentInfo.songId, ids[0])
            Show.undo()
        } else {
            compare(blocks(), rundownBefore)
            compare(Show.currentUid, "L1")
        }
        Show.undo()
        compare(newSongIds(before), [])
    }

    function test_untitledSong() {
        const before = Show.allSongIds()
        openNew()
        dialog.text.text = "Prima riga\nseconda riga"
        dialog.addToo.checked = false
        mouseClick(findChild(window, "songOk"))
        tryCompare(UiState, "dialogs", 0)
        const ids = newSongIds(before)
        compare(ids.length, 1)
        compare(storedSong(ids[0]).titolo, "Senza titolo")
        Show.undo()
    }

    function test_textRefused_data() {
        return [
            { tag: "empty", text: "" },
            { tag: "blank lines", text: "\n\n  \n" },
            { tag: "header lines only", text: "Titolo: Vuota\nAutori: Nessuno\nCCLI: 123" }
        ]
    }

    // Refused, nothing stored, and everything typed still there.
    function test_textRefused(row) {
        const before = Show.allSongIds()
        const rundownBefore = blocks()
        openNew()
        dialog.titleField.text = "Una canzone"
        dialog.text.text = row.text
        mouseClick(findChild(window, "songOk"))
        compare(failures, ["La canzone non ha testo"])
        verify(dialog.opened)
        compare(dialog.titleField.text, "Una canzone")
        compare(dialog.text.text, row.text)
        compare(toasts.count, 0)
        compare(Show.allSongIds(), before)
        compare(blocks(), rundownBefore)
    }

    function test_titleLikeAPathStaysInTheSongFolder() {
        const before = Show.allSongIds()
        const entries = fixture.libraryEntries()
        openNew()
        dialog.titleField.text = "../../canzoni/x"
        dialog.text.text = "Una riga"
        dialog.addToo.checked = false
        mouseClick(findChild(window, "songOk"))
        tryCompare(UiState, "dialogs", 0)
        const ids = newSongIds(before)
        compare(ids.length, 1)
        verify(!/[\/\\]|\.\./.test(ids[0]), ids[0])
        compare(storedSong(ids[0]).titolo, "../../canzoni/x")
        const added = fixture.libraryEntries().filter(e => entries.indexOf(e) < 0)
        compare(added, ["canzoni/" + ids[0] + ".json"])
        Show.undo()
    }

    // A library that takes no file: the song lives on in memory and in the rundown, and the
    // window says it keeps trying.
    function test_unwritableLibrary() {
        const before = Show.allSongIds()
        verify(fixture.breakFolder("canzoni"))
        openNew()
        dialog.titleField.text = "Fuori"
        dialog.text.text = "Resta in memoria"
        mouseClick(findChild(window, "songOk"))
        tryCompare(UiState, "dialogs", 0)
        const ids = newSongIds(before)
        compare(ids.length, 1)
        verify(Show.songText(ids[0]).indexOf("Resta in memoria") >= 0)
        compare(Show.currentInfo.songId, ids[0])
        const banner = findChild(window, "saveBanner")
        tryCompare(banner, "visible", true)
        verify(fixture.restoreFolder("canzoni"))
        Salvataggi.retry()
        tryCompare(banner, "visible", false)
        compare(storedSong(ids[0]).titolo, "Fuori")
        Show.undo()
        Show.undo()
    }

    function test_editSong() {
        UiState.openSongDialog("inno")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Modifica canzone")
        compare(dialog.text.text, Show.songText("inno"))
        verify(dialog.text.text !== "")
        verify(dialog.text.activeFocus)
        verify(!dialog.titleField.visible)
        verify(!dialog.addToo.visible)
        verify(!dialog.addToo.checked)
        compare(findChild(window, "songOk").text, "Salva")
        // Nothing of a new song's opening stays.
        dialog.close()
        tryCompare(UiState, "dialogs", 0)
        openNew()
        compare(dialog.text.text, "")
        verify(dialog.addToo.checked)
    }

    function test_rewriteSong() {
        const text = Show.songText("inno") + "\n\n[Coda]\nAmen"
        UiState.openSongDialog("inno")
        tryCompare(dialog, "opened", true)
        dialog.text.text = text
        mouseClick(findChild(window, "songOk"))
        tryCompare(UiState, "dialogs", 0)
        verify(Show.songText("inno").indexOf("Amen") >= 0)
        compare(Show.undoText, "Modifica canzone")
        Show.undo()
        verify(Show.songText("inno").indexOf("Amen") < 0)
    }

    // A song gone from the library while its text was open: the text is not lost in silence.
    function test_songGoneBeforeSaving() {
        const id = Show.createSong("Di passaggio", "Una riga")
        verify(id !== "")
        UiState.openSongDialog(id)
        tryCompare(dialog, "opened", true)
        Show.deleteSong(id)
        failures = []
        dialog.text.text = "Testo da non perdere"
        mouseClick(findChild(window, "songOk"))
        compare(failures, ["Canzone non trovata: il testo non è stato salvato"])
        verify(dialog.opened)
        compare(dialog.text.text, "Testo da non perdere")
        // It can still be copied.
        dialog.text.selectAll()
        dialog.text.copy()
        compare(fixture.clipboardText(), "Testo da non perdere")
    }

    function test_pastedRichTextArrivesPlain() {
        openNew()
        dialog.text.forceActiveFocus()
        fixture.setClipboardHtml("<p><b>Grande</b> è il <i>Signore</i></p>", "Grande è il Signore")
        dialog.text.paste()
        compare(dialog.text.text, "Grande è il Signore")
        compare(dialog.text.getFormattedText(0, dialog.text.length).indexOf("<b>"), -1)
    }
}
