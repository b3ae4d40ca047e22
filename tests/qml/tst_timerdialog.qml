import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The timer dialog with the real timer service on the test library: rows driven through their
// fields, lists and markers, what the service keeps, and "timer.json" on disk.
Item {
    id: root

    width: 900
    height: 800

    TimerDialog { id: dialog }

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: changes; target: Timers; signalName: "changed" }

    PatientTestCase {
        id: testCase
        name: "TimerDialog"
        when: windowShown

        // The fresh library's timers as the service made them, before any test rebuilds them.
        function initTestCase() {
            dialog.show()
            tryCompare(dialog, "opened", true)
            const shown = rows()
            compare(shown.length, 3)
            checkRow(shown[0], "Inizio", "Fino alle ore", "10:30", true)
            checkRow(shown[1], "Predicazione", "Durata", "30:00", false)
            checkRow(shown[2], "Cronometro", "Cronometro", null, false)
            // The active marker again: nothing changes.
            changes.clear()
            mouseClick(part(shown[0], "marker"))
            compare(changes.count, 0)
            compare(Timers.activeId, shown[0].timerId)
            dialog.close()
            tryCompare(UiState, "dialogs", 0)
        }

        // The three timers of a new library, again, and the dialog open on them.
        function init() {
            for (const id of Timers.list.map(t => t.id))
                Timers.remove(id)
            Timers.add("Inizio", "ora", 0, "10:30")
            Timers.add("Predicazione", "durata", 1800, "")
            Timers.add("Cronometro", "cronometro", 0, "")
            dialog.show()
            tryCompare(dialog, "opened", true)
            changes.clear()
        }

        function cleanup() {
            dialog.close()
            tryCompare(UiState, "dialogs", 0)
        }

        function rows() {
            const column = findChild(dialog.contentItem, "timerColumn")
            return Array.from(column.children).filter(c => c.timerId !== undefined && c.parent === column)
                                  .sort((a, b) => a.index - b.index)
        }

        function part(row, name) {
            const found = findChild(row, name)
            verify(found, name)
            return found
        }

        function stored(name) {
            return Timers.list.find(t => t.nome === name)
        }

        function checkRow(row, name, kind, value, active) {
            compare(part(row, "nameField").text, name)
            compare(part(row, "kindBox").displayText, kind)
            const field = part(row, "valueField")
            compare(field.visible, value !== null, name + " value field")
            if (value !== null)
                compare(field.text, value)
            const marker = part(row, "marker")
            verify(Qt.colorEqual(marker.color, active ? Tema.sel : "transparent"), name + " marker")
            verify(Qt.colorEqual(marker.border.color, active ? Tema.sel : Tema.fieldLine))
        }

        // Replaces a field's text by typing, then finishes with Enter or by leaving it.
        function typeInto(field, text, finish) {
            mouseClick(field)
            verify(field.activeFocus)
            field.selectAll()
            for (const ch of text)
                keyClick(ch)
            if (finish === "enter")
                keyClick(Qt.Key_Return)
            else if (finish === "leave")
                keyClick(Qt.Key_Tab)
        }

        function pickKind(row, index) {
            const box = part(row, "kindBox")
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const entry = box.popup.contentItem.itemAtIndex(index)
            verify(entry)
            mouseClick(entry)
            tryCompare(box.popup, "visible", false)
        }

        function test_formatAndParse_data() {
            return [
                { tag: "30:00", text: "30:00", seconds: 1800 },
                { tag: "bare minutes", text: "5", seconds: 300 },
                { tag: "seconds past 59", text: "1:75", seconds: 135 },
                { tag: "no minutes", text: ":45", seconds: 45 },
                { tag: "trailing letter", text: "5m", seconds: 300 },
                { tag: "one seconds digit", text: "2:3", seconds: 123 },
                { tag: "third part ignored", text: "1:02:03", seconds: 62 },
                { tag: "letters", text: "abc", seconds: 0 },
                { tag: "negative", text: "-5", seconds: -300 },
                { tag: "blanks before", text: " 7", seconds: 420 },
                { tag: "100 hours", text: "6000:00", seconds: 360000 },
                { tag: "too large", text: "99999999999", seconds: 2147483647 },
                { tag: "too large seconds", text: "0:99999999999", seconds: 2147483647 },
                { tag: "too small", text: "-99999999999", seconds: -2147483648 },
                { tag: "endless digits", text: "9".repeat(400) + ":-" + "9".repeat(400), seconds: 0 }
            ]
        }

        function test_formatAndParse(row) {
            compare(dialog.parseMmss(row.text), row.seconds)
        }

        function test_mmss_data() {
            return [
                { tag: "5 minutes", seconds: 300, text: "5:00" },
                { tag: "under a minute", seconds: 59, text: "0:59" },
                { tag: "an hour", seconds: 3600, text: "60:00" },
                { tag: "nothing", seconds: 0, text: "0:00" }
            ]
        }

        function test_mmss(row) {
            compare(dialog.mmss(row.seconds), row.text)
        }

        // What is typed in "Predicazione" reaches the service, and the field shows what it kept.
        function test_typedDurations_data() {
            return [
                { tag: "5", typed: "5", seconds: 300, shown: "5:00", finish: "enter" },
                { tag: "1:75", typed: "1:75", seconds: 135, shown: "2:15", finish: "leave" },
                { tag: "0", typed: "0", seconds: 0, shown: "0:00", finish: "enter", display: "0:00" },
                { tag: "100 hours", typed: "6000:00", seconds: 360000, shown: "6000:00",
                  finish: "leave", display: "100:00:00" },
                { tag: "too large", typed: "99999999999", seconds: 2147483647,
                  shown: "35791394:07", finish: "enter" },
                { tag: "negative", typed: "-5", seconds: 0, shown: "0:00", finish: "enter" },
                { tag: "three parts", typed: "1:02:03", seconds: 62, shown: "1:02", finish: "leave" },
                { tag: "same value as stored", typed: "0:1800", seconds: 1800, shown: "30:00",
                  finish: "enter" }
            ]
        }

        function test_typedDurations(row) {
            const predica = rows()[1]
            Timers.activeId = predica.timerId
            const field = part(predica, "valueField")
            changes.clear()
            typeInto(field, row.typed, row.finish)
            verify(changes.count >= 1)
            compare(stored("Predicazione").durata, row.seconds)
            compare(field.text, row.shown)
            if (row.display !== undefined)
                compare(Timers.display, row.display)
            // Not over before it starts, whatever was typed.
            verify(!Timers.over)
        }

        function test_timeOfDayAsTyped() {
            const inizio = rows()[0]
            const field = part(inizio, "valueField")
            compare(field.placeholderText, "10:30")
            typeInto(field, "25:99", "enter")
            compare(stored("Inizio").ora, "25:99")
            compare(field.text, "25:99")
            compare(Timers.display, "0:00")
            verify(!Timers.over)
            typeInto(field, " 9:05", "leave")
            compare(stored("Inizio").ora, "9:05")
            compare(field.text, "9:05")
        }

        // Leaving the value as it is still sends it; retyping the same name sends nothing.
        function test_unchangedFields() {
            const predica = rows()[1]
            mouseClick(part(predica, "valueField"))
            keyClick(Qt.Key_Tab)
            compare(changes.count, 1)
            compare(stored("Predicazione").durata, 1800)
            changes.clear()
            typeInto(part(predica, "nameField"), "Predicazione", "enter")
            keyClick(Qt.Key_Tab)
            compare(changes.count, 0)
        }

        function test_names() {
            const before = fixture.libraryEntries()
            const predica = rows()[1]
            const name = part(predica, "nameField")
            typeInto(name, " Sermone ", "enter")
            compare(name.text, "Sermone")
            verify(stored("Sermone"))
            // Typed text is a name, never a path.
            typeInto(name, "a/../b", "leave")
            compare(name.text, "a/../b")
            const file = JSON.parse(fixture.libraryFileText("timer.json"))
            compare(file.timer.map(t => t.nome), ["Inizio", "a/../b", "Cronometro"])
            compare(fixture.libraryEntries(), before)
            // Two of the same name both stay.
            mouseClick(findChild(dialog.contentItem, "addDuration"))
            mouseClick(findChild(dialog.contentItem, "addDuration"))
            compare(Timers.list.filter(t => t.nome === "Timer").length, 2)
            compare(rows().filter(r => part(r, "nameField").text === "Timer").length, 2)
        }

        function test_kinds() {
            const predica = rows()[1]
            const id = predica.timerId
            Timers.start(id)
            changes.clear()
            // The kind it already has: nothing is sent, so the running timer goes on.
            pickKind(predica, 0)
            compare(changes.count, 0)
            verify(stored("Predicazione").inCorso)
            // A stopwatch: stopped, no value field.
            pickKind(predica, 2)
            compare(stored("Predicazione").tipo, "cronometro")
            verify(!stored("Predicazione").inCorso)
            verify(!part(predica, "valueField").visible)
            compare(part(predica, "kindBox").displayText, "Cronometro")
            // Back to a countdown: the stored duration again.
            pickKind(predica, 0)
            compare(stored("Predicazione").tipo, "durata")
            verify(part(predica, "valueField").visible)
            compare(part(predica, "valueField").text, "30:00")
            compare(part(predica, "valueField").placeholderText, "30:00")
            compare(part(predica, "valueField").ToolTip.text, "Durata (minuti:secondi)")
            // A kind the list does not know shows the first entry, and picking it stores it.
            Timers.update(id, { "tipo": "clessidra" })
            compare(part(predica, "kindBox").displayText, "Durata")
            compare(part(predica, "valueField").text, "30:00")
            changes.clear()
            pickKind(predica, 0)
            compare(changes.count, 1)
            compare(stored("Predicazione").tipo, "durata")
        }

        function test_addsAndRemoves() {
            const title = findChild(dialog.contentItem, "sheetTitle")
            const list = findChild(dialog.contentItem, "timerList")
            const adds = findChild(dialog.contentItem, "addButtons")
            // The active one goes first: the first remaining becomes active.
            mouseClick(part(rows()[0], "deleteTimer"))
            compare(Timers.list.length, 2)
            compare(Timers.activeName, "Predicazione")
            checkRow(rows()[0], "Predicazione", "Durata", "30:00", true)
            while (rows().length > 0)
                mouseClick(part(rows()[0], "deleteTimer"))
            compare(Timers.list.length, 0)
            compare(list.visible, false)
            // Right under the title's bottom margin, once the sheet has laid itself out again.
            const gap = () => adds.mapToItem(null, 0, 0).y - title.mapToItem(null, 0, title.height + 6).y
            tryVerify(() => Math.abs(gap()) < 0.5, 60000, "gap " + gap())

            // The first add on an empty list is the active one.
            mouseClick(findChild(dialog.contentItem, "addDuration"))
            verify(list.visible)
            checkRow(rows()[0], "Timer", "Durata", "5:00", true)
            compare(stored("Timer").durata, 300)
            const hour = dialog.nextHour()
            mouseClick(findChild(dialog.contentItem, "addClock"))
            checkRow(rows()[1], "Inizio", "Fino alle ore", hour, false)
            verify(/^[0-2][0-9]:00$/.test(hour), hour)
            compare(part(rows()[1], "valueField").ToolTip.text, "Orario (ore:minuti)")
            mouseClick(findChild(dialog.contentItem, "addStopwatch"))
            checkRow(rows()[2], "Cronometro", "Cronometro", null, false)
            compare(stored("Cronometro").tipo, "cronometro")

            // Tall lists stop at 320 and scroll.
            for (let i = 0; i < 10; ++i)
                mouseClick(findChild(dialog.contentItem, "addStopwatch"))
            tryCompare(list, "height", 320)
            verify(list.contentHeight > 320)
            verify(list.clip)

            // Another marker makes that one active.
            mouseClick(part(rows()[1], "marker"))
            compare(Timers.activeName, "Inizio")
            checkRow(rows()[0], "Timer", "Durata", "5:00", false)
            checkRow(rows()[1], "Inizio", "Fino alle ore", hour, true)
        }

        // A start, a pause, a shift or a new timer from elsewhere keeps what is being typed.
        function test_halfTypedTextSurvives() {
            const predica = rows()[1]
            const name = part(predica, "nameField")
            typeInto(name, "Ser", "")
            Timers.start(predica.timerId)
            Timers.addMinutes(predica.timerId, 2)
            Timers.pause(predica.timerId)
            Timers.add("Altro", "durata", 60, "")
            verify(changes.count >= 4)
            compare(rows()[1], predica)
            compare(name.text, "Ser")
            verify(name.activeFocus)
            compare(name.cursorPosition, 3)
            keyClick("m")
            keyClick(Qt.Key_Return)
            compare(stored("Serm").durata, 1800)

            const value = part(predica, "valueField")
            typeInto(value, "12", "")
            Timers.start(predica.timerId)
            Timers.reset(predica.timerId)
            compare(value.text, "12")
            verify(value.activeFocus)
            keyClick(Qt.Key_Tab)
            compare(stored("Serm").durata, 720)
            compare(value.text, "12:00")
        }

        // A folder where "timer.json" goes: the rename shows at once, the save banner appears,
        // and once the folder is gone the watch's retry writes what was typed.
        function test_unwritableLibrary() {
            const window = createTemporaryObject(controlComponent, testCase)
            window.requestActivate()
            tryCompare(window, "active", true)
            UiState.openTimers()
            const timers = findChild(window, "timerDialog")
            tryCompare(timers, "opened", true)
            verify(fixture.blockLibraryFile("timer.json"))
            const column = findChild(timers.contentItem, "timerColumn")
            const row = Array.from(column.children).filter(c => c.timerId !== undefined && c.index === 1)[0]
            const name = part(row, "nameField")
            mouseClick(name)
            name.selectAll()
            fixture.typeText(window, "Sermone")
            fixture.keyClick(window, Qt.Key_Return, Qt.NoModifier)
            compare(name.text, "Sermone")
            compare(Timers.list[1].nome, "Sermone")
            const banner = findChild(window, "saveBanner")
            tryCompare(banner, "visible", true)
            verify(banner.text.indexOf("Non riesco a salvare «") === 0, banner.text)
            verify(banner.text.indexOf("timer.json") > 0, banner.text)
            verify(fixture.unblockLibraryFile("timer.json"))
            tryCompare(Salvataggi, "failing", false, 60000)
            const file = JSON.parse(fixture.libraryFileText("timer.json"))
            compare(file.timer[1].nome, "Sermone")
            timers.close()
            tryCompare(timers, "visible", false)
        }
    }
}
