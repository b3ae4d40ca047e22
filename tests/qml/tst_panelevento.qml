import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella
import "panels.js" as Panels

// The event panel in the director window's side panel, with the real core on the test library:
// its one event "Convegno" (rundowns "Mattina" with L1 and C1, "Pomeriggio", "Domenica").
PatientTestCase {
    id: testCase
    name: "PanelEvento"
    when: windowShown

    readonly property string builtInLogo: "qrc:/qt/qml/Quorvella/risorse/logo.png"
    property var window: null

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: messages; target: Show; signalName: "message" }

    function doc() {
        return findChild(findChild(window, "sidePanel"), "panelBody").item
    }

    function part(name) {
        const found = findChild(doc(), name)
        verify(found, name)
        return found
    }

    function eventList() {
        return part("eventList")
    }

    // Rows made for a list read again replace the old ones, which go at the next event loop.
    function row(i) {
        wait(0)
        const list = eventList()
        tryVerify(() => findChild(list, "event_" + i) !== null, 60000, "row " + i)
        const found = findChild(list, "event_" + i)
        waitForItemPolished(found)
        return found
    }

    function titles() {
        wait(0)
        const list = eventList()
        const out = []
        for (let i = 0; i < list.count; ++i) {
            const r = findChild(list, "event_" + i)
            out.push(r ? r.title : null)
        }
        return out
    }

    function expectTitles(expected) {
        tryVerify(() => JSON.stringify(titles()) === JSON.stringify(expected), 60000,
                  JSON.stringify(titles()))
    }

    function menu() {
        return part("eventMenu")
    }

    function entry(menu, name) {
        for (let i = 0; i < menu.count; ++i) {
            const e = menu.itemAt(i)
            if (e && e.objectName === name)
                return e
        }
        return null
    }

    // The entry of the "Elimina" submenu in the event menu.
    function deleteEntry() {
        const m = menu()
        for (let i = 0; i < m.count; ++i) {
            const e = m.itemAt(i)
            if (e && e.subMenu)
                return e
        }
        return null
    }

    function prompt() {
        return findChild(window, "inputDialog")
    }

    function answer(text) {
        const dialog = prompt()
        tryCompare(dialog, "opened", true)
        findChild(dialog, "inputField").text = text
        mouseClick(findChild(dialog, "inputOk"))
        tryCompare(dialog, "visible", false)
    }

    function openPanel() {
        UiState.panel = "evento"
        const panel = findChild(window, "sidePanel")
        tryVerify(() => doc() !== null, 60000)
        waitForRest(panel)
    }

    function closePanel() {
        UiState.panel = ""
        tryVerify(() => doc() === null, 60000)
    }

    function lastMessage() {
        return messages.count > 0 ? messages.signalArguments[messages.count - 1][0] : ""
    }

    function libraryHas(prefix) {
        return fixture.libraryEntries().filter(e => e.startsWith(prefix))
    }

    function initTestCase() {
        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function init() {
        UiState.dialogs = 0
        openPanel()
        messages.clear()
    }

    function cleanup() {
        const dialog = findChild(doc(), "logoDialog")
        if (dialog && dialog.visible)
            dialog.close()
        closePanel()
        fixture.uncapFileSize()
        Salvataggi.retry()
        Panels.closeSheets(testCase, window)
        Show.openEvent("convegno")
        // A copy: the list read from Show follows the deletions.
        for (const id of Show.events.map(e => e.id)) {
            if (id !== "convegno")
                Show.deleteEvent(id)
        }
        if (Show.eventName !== "Convegno")
            Show.renameEvent("Convegno")
        Show.setEventLogo("")
        Show.openEvent("convegno")
        compare(Show.events.length, 1, "one event left")
        tryCompare(UiState, "dialogs", 0)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_oneEvent() {
        compare(findChild(window, "panelTitle").text, "Evento")
        compare(findChild(window, "sidePanel").width, 340)
        compare(part("eventsHeading").text, "Eventi")
        expectTitles(["Convegno"])
        verify(row(0).radio)
        verify(row(0).on)
        compare(eventList().height, row(0).height)

        mouseClick(findChild(row(0), "altro"))
        tryCompare(menu(), "opened", true)
        compare(entry(menu(), "openEvent").enabled, false)
        compare(entry(menu(), "renameEvent").enabled, true)
        compare(deleteEntry().text, "Elimina")
        compare(deleteEntry().enabled, false)
        menu().close()

        const image = part("logoImage")
        compare(String(image.source), builtInLogo)
        tryCompare(image, "status", Image.Ready)
        verify(part("builtInLogo").enabled)
        mouseClick(part("builtInLogo"))
        compare(Live.logoUrl, builtInLogo)
        compare(String(image.source), builtInLogo)
        compare(messages.count, 0)
        verify(!Show.canUndo)
    }

    // The preview: 16:9, the picture inside an 18 % margin, decoded 640 px wide; then the note.
    function test_previewAndNote() {
        const preview = part("logoPreview")
        compare(preview.height, preview.width * 9 / 16)
        compare(preview.radius, 10)
        verify(Qt.colorEqual(preview.color, "#0B0C0E"))
        verify(Qt.colorEqual(preview.border.color, Tema.gLine))
        const image = part("logoImage")
        compare(image.sourceSize.width, 640)
        verify(image.asynchronous)
        compare(image.fillMode, Image.PreserveAspectFit)
        fuzzyCompare(image.x, preview.height * 0.18, 0.01)
        fuzzyCompare(image.height, preview.height * 0.64, 0.01)
        compare(part("logoArea").cursorShape, Qt.PointingHandCursor)
        compare(part("logoNote").text,
                "Va in onda con il tasto Logo (F12 o L). Clic sull'immagine per cambiarla.")
        compare(part("logoNote").font.pixelSize, 12)
    }

    function test_newEventAsks() {
        mouseClick(part("newEvent"))
        const dialog = prompt()
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Nuovo evento")
        compare(dialog.label, "Nome")
        compare(findChild(dialog, "inputField").text, "")
        answer("Seconda prova")
        compare(Show.eventName, "Seconda prova")
        tryCompare(eventList(), "count", 2)
        expectTitles(["Seconda prova", "Convegno"])
        verify(row(0).on)
        verify(!row(1).on)
        compare(eventList().height, row(0).height * 2 + 2)
    }

    function test_blankOrCancelledPromptChangesNothing_data() {
        return [
            { tag: "new, blanks", button: "newEvent", text: "   ", cancel: false },
            { tag: "new, cancelled", button: "newEvent", text: "Altro", cancel: true },
            { tag: "rename, blanks", button: "renameOpenEvent", text: " ", cancel: false },
            { tag: "rename, cancelled", button: "renameOpenEvent", text: "Altro", cancel: true }
        ]
    }

    function test_blankOrCancelledPromptChangesNothing(data) {
        mouseClick(part(data.button))
        const dialog = prompt()
        tryCompare(dialog, "opened", true)
        findChild(dialog, "inputField").text = data.text
        if (data.cancel)
            dialog.close()
        else
            mouseClick(findChild(dialog, "inputOk"))
        tryCompare(dialog, "visible", false)
        compare(Show.events.length, 1)
        compare(Show.eventName, "Convegno")
        verify(!Show.canUndo)
        expectTitles(["Convegno"])
    }

    function test_renameIsOneStep() {
        mouseClick(part("renameOpenEvent"))
        const dialog = prompt()
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Rinomina evento")
        compare(dialog.label, "Nome")
        compare(findChild(dialog, "inputField").text, "Convegno")
        answer("  Congresso ")
        compare(Show.eventName, "Congresso")
        compare(Show.eventId, "convegno")
        compare(Show.undoText, "Rinomina evento")
        expectTitles(["Congresso"])
        // Undo and redo change the list as the rename did.
        Show.undo()
        compare(Show.eventName, "Convegno")
        expectTitles(["Convegno"])
        Show.redo()
        expectTitles(["Congresso"])
    }

    // A click on another row opens it; on the open event's row it reads the event again.
    function test_clickOpensAndReadsAgain() {
        Show.newEvent("Seconda prova")
        tryCompare(eventList(), "count", 2)
        mouseClick(row(1))
        compare(Show.eventId, "convegno")
        verify(row(1).on)
        verify(!row(0).on)
        compare(Live.logoUrl, builtInLogo)

        Show.selectScaletta(2)
        Show.renameEvent("Convegno di primavera")
        verify(Show.canUndo)
        // The rename reread the list: the renamed event is now the newest.
        expectTitles(["Convegno di primavera", "Seconda prova"])
        mouseClick(row(0))
        compare(Show.eventId, "convegno")
        compare(Show.eventName, "Convegno di primavera")
        verify(!Show.canUndo)
        compare(Show.currentScaletta, 0)
        compare(Show.currentUid, "L1")
    }

    function test_renameFromTheMenu_data() {
        return [
            { tag: "another event", open: "seconda-prova" },
            { tag: "the open event", open: "convegno" }
        ]
    }

    // "Rinomina…" opens the row's event first, so the rename falls on it.
    function test_renameFromTheMenu(data) {
        Show.newEvent("Seconda prova")
        Show.openEvent(data.open)
        Show.selectScaletta(Show.scalette.count - 1)
        tryCompare(eventList(), "count", 2)
        compare(row(1).title, "Convegno")
        mouseClick(row(1), 100, 20, Qt.RightButton)
        tryCompare(menu(), "opened", true)
        compare(entry(menu(), "openEvent").enabled, data.open !== "convegno")
        mouseClick(entry(menu(), "renameEvent"))
        tryCompare(menu(), "visible", false)
        compare(Show.eventId, "convegno")
        verify(!Show.canUndo)
        compare(Show.currentScaletta, 0)
        const dialog = prompt()
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Rinomina evento")
        compare(findChild(dialog, "inputField").text, "Convegno")
        answer("Convegno rinominato")
        compare(Show.eventName, "Convegno rinominato")
        compare(Show.undoText, "Rinomina evento")
        const names = Show.events.map(e => e.id + "=" + e.nome).sort()
        compare(names, ["convegno=Convegno rinominato", "seconda-prova=Seconda prova"])
    }

    function test_openFromTheMenu() {
        Show.newEvent("Seconda prova")
        tryCompare(eventList(), "count", 2)
        mouseClick(findChild(row(1), "altro"))
        tryCompare(menu(), "opened", true)
        verify(entry(menu(), "openEvent").enabled)
        mouseClick(entry(menu(), "openEvent"))
        tryCompare(menu(), "visible", false)
        compare(Show.eventId, "convegno")
        verify(row(1).on)
    }

    function test_deleteTheOpenEvent() {
        const trashed = libraryHas("cestino/evento-seconda-prova-").length
        Show.newEvent("Seconda prova")
        tryCompare(eventList(), "count", 2)
        mouseClick(findChild(row(0), "altro"))
        tryCompare(menu(), "opened", true)
        verify(deleteEntry().enabled)
        const item = entry(deleteEntry().subMenu, "deleteEvent")
        compare(item.text, "Sì, elimina «Seconda prova» (va nel cestino)")
        item.triggered()
        deleteEntry().subMenu.close()
        menu().close()
        tryCompare(menu(), "visible", false)
        compare(Show.eventId, "convegno")
        compare(lastMessage(), "Evento «Seconda prova» nel cestino della libreria")
        tryCompare(findChild(window, "toastText"), "text",
                   "Evento «Seconda prova» nel cestino della libreria")
        tryCompare(eventList(), "count", 1)
        expectTitles(["Convegno"])
        verify(row(0).on)
        compare(libraryHas("cestino/evento-seconda-prova-").length, trashed + 1)
        compare(libraryHas("eventi/seconda-prova").length, 0)
        mouseClick(findChild(row(0), "altro"))
        tryCompare(menu(), "opened", true)
        compare(deleteEntry().enabled, false)
        menu().close()

        verify(!Show.deleteEvent("convegno"))
        compare(lastMessage(), "Non si può eliminare l'unico evento")
        compare(Show.eventId, "convegno")
    }

    function test_deleteAnotherEvent() {
        Show.newEvent("Seconda prova")
        Show.openEvent("convegno")
        tryCompare(eventList(), "count", 2)
        mouseClick(findChild(row(0), "altro"))
        tryCompare(menu(), "opened", true)
        entry(deleteEntry().subMenu, "deleteEvent").triggered()
        deleteEntry().subMenu.close()
        menu().close()
        compare(Show.eventId, "convegno")
        tryCompare(eventList(), "count", 1)
        expectTitles(["Convegno"])
    }

    // Taller than 220 px, the list scrolls with its bar.
    function test_longListScrolls() {
        for (let i = 1; i <= 7; ++i)
            Show.newEvent("Evento " + i)
        const list = eventList()
        tryCompare(list, "count", 8)
        tryCompare(list, "height", 220)
        verify(list.clip)
        verify(list.contentHeight > 220)
        verify(list.ScrollBar.vertical.size < 1)
        compare(row(0).title, "Evento 7")
        compare(row(1).y - row(0).y, row(0).height + 2)
    }

    function test_logoChosen() {
        const dialog = part("logoDialog")
        compare(dialog.title, "Logo dell'evento (tasto Logo)")
        compare(dialog.nameFilters, ["Immagini (*.svg *.png *.jpg *.jpeg)"])
        const image = part("logoImage")

        fixture.makeFolder("scelta-a")
        dialog.selectedFile = fixture.writePicture("scelta-a/logo.png", 64, 32)
        dialog.accepted()
        compare(libraryHas("template/media/logo"), ["template/media/logo.png"])
        verify(Live.logoUrl.endsWith("/template/media/logo.png"))
        compare(String(image.source), Live.logoUrl)
        tryCompare(image, "status", Image.Ready)
        compare(image.implicitWidth, 640)
        compare(image.implicitHeight, 320)
        compare(lastMessage(), "Logo dell'evento impostato: si vede con il tasto Logo (F12)")
        tryCompare(findChild(window, "toastText"), "text",
                   "Logo dell'evento impostato: si vede con il tasto Logo (F12)")
        const first = fixture.libraryFileText("template/media/logo.png")

        fixture.makeFolder("scelta-b")
        dialog.selectedFile = fixture.writePicture("scelta-b/logo.png", 40, 40)
        dialog.accepted()
        compare(libraryHas("template/media/logo"),
                ["template/media/logo-2.png", "template/media/logo.png"])
        compare(fixture.libraryFileText("template/media/logo.png"), first)
        verify(Live.logoUrl.endsWith("/template/media/logo-2.png"))
        tryCompare(image, "implicitHeight", 640)

        // A file that cannot be copied (a file stands where the folder belongs) leaves the logo
        // as it was.
        const before = Live.logoUrl
        verify(fixture.breakTemplateFolder())
        dialog.selectedFile = fixture.writePicture("altro.png", 20, 20)
        dialog.accepted()
        verify(fixture.restoreTemplateFolder())
        compare(lastMessage(), "Logo non copiato")
        compare(Live.logoUrl, before)
        compare(String(image.source), before)
        verify(image.visible)

        const count = messages.count
        mouseClick(part("builtInLogo"))
        compare(Live.logoUrl, builtInLogo)
        compare(String(image.source), builtInLogo)
        compare(messages.count, count)
    }

    function test_previewClickOpensTheDialog_data() {
        return [ { tag: "preview", part: "logoPreview" }, { tag: "button", part: "chooseLogo" } ]
    }

    function test_previewClickOpensTheDialog(data) {
        const dialog = part("logoDialog")
        mouseClick(part(data.part))
        tryCompare(dialog, "visible", true)
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function test_logoFilesThatShowNothing_data() {
        return [
            { tag: "empty file", name: "vuoto.png", text: "" },
            { tag: "text named .png", name: "testo.png", text: "non sono un'immagine" }
        ]
    }

    function test_logoFilesThatShowNothing(data) {
        const dialog = part("logoDialog")
        dialog.selectedFile = fixture.writeFile(data.name, data.text)
        dialog.accepted()
        compare(libraryHas("template/media/" + data.name), ["template/media/" + data.name])
        const image = part("logoImage")
        verify(String(image.source).endsWith("/template/media/" + data.name))
        tryCompare(image, "status", Image.Error)
        verify(!image.visible)
    }

    // Drawn from the vector at the decoding width, not a small bitmap blown up.
    function test_svgLogoIsSharp() {
        const dialog = part("logoDialog")
        dialog.selectedFile = fixture.writeFile("stemma.svg",
            '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">'
            + '<rect width="40" height="20" fill="#33AA77"/></svg>')
        dialog.accepted()
        const image = part("logoImage")
        tryCompare(image, "status", Image.Ready)
        compare(image.implicitWidth, 640)
        compare(image.implicitHeight, 320)
        verify(image.paintedWidth > 40)
    }

    function test_unreadableEventListedUnderItsId() {
        fixture.writeFile("eventi/rotto.json", "{ questo non è JSON")
        closePanel()
        openPanel()
        tryCompare(eventList(), "count", 2)
        const titlesNow = titles()
        verify(titlesNow.indexOf("rotto") >= 0, JSON.stringify(titlesNow))
        const broken = row(titlesNow.indexOf("rotto"))
        Show.selectScaletta(1)
        mouseClick(broken)
        compare(Show.eventId, "convegno")
        compare(Show.eventName, "Convegno")
        compare(Show.currentScaletta, 1)
        verify(!broken.on)

        // Nor does "Rinomina…" on it rename the open event.
        mouseClick(findChild(broken, "altro"))
        tryCompare(menu(), "opened", true)
        mouseClick(entry(menu(), "renameEvent"))
        tryCompare(menu(), "visible", false)
        compare(prompt().visible, false)
        compare(Show.eventName, "Convegno")
    }

    function test_oddNames_data() {
        return [
            { tag: "10,000 characters", name: "Lungo".repeat(2000) },
            { tag: "only symbols", name: "///" },
            { tag: "markup", name: "<b>Festa</b> & <i>amici</i>" }
        ]
    }

    function test_oddNames(data) {
        mouseClick(part("newEvent"))
        answer(data.name)
        compare(Show.eventName, data.name)
        verify(Show.eventId.length > 0 && Show.eventId.length <= 60, Show.eventId)
        tryCompare(eventList(), "count", 2)
        const r = row(0)
        compare(r.title, data.name)
        const title = findChild(r, "title")
        compare(title.textFormat, Text.PlainText)
        verify(title.width <= r.width)
        if (data.name.length > 100)
            verify(title.truncated)

        mouseClick(findChild(r, "altro"))
        tryCompare(menu(), "opened", true)
        const item = entry(deleteEntry().subMenu, "deleteEvent")
        compare(item.text, "Sì, elimina «" + data.name + "» (va nel cestino)")
        compare(item.contentItem.textFormat, Text.PlainText)
        verify(menu().width <= window.width)
        menu().close()
    }

    // The open event's row reads the event again, but an edit still waiting to be written, or
    // kept for the retry after a failed write, is what the operator keeps seeing.
    function test_readingAgainKeepsUnsavedEdits() {
        const banner = findChild(window, "saveBanner")
        verify(fixture.capFileSize(64))
        Show.addScaletta("Giorno 3", "Sera")
        const sera = Show.scalette.count - 1
        compare(Show.scalette.get(sera).nome, "Sera")
        tryCompare(Salvataggi, "failing", true)
        tryCompare(banner, "visible", true)

        mouseClick(row(0))
        compare(Show.scalette.count, sera + 1)
        compare(Show.scalette.get(sera).nome, "Sera")
        verify(!Show.canUndo)
        compare(Show.currentScaletta, 0)
        compare(Show.currentUid, "L1")
        verify(fixture.libraryFileText("eventi/convegno.json").indexOf("Sera") < 0)

        fixture.uncapFileSize()
        Salvataggi.retry()
        tryCompare(Salvataggi, "failing", false)
        tryCompare(banner, "visible", false)
        verify(fixture.libraryFileText("eventi/convegno.json").indexOf("\"Sera\"") >= 0)

        Show.renameScaletta(sera, "Giorno 3", "Sera tardi")
        const stored = fixture.libraryFileText("eventi/convegno.json")
        verify(stored.indexOf("\"Sera tardi\"") >= 0)
        verify(stored.indexOf("\"Giorno 3\"") >= 0)
        Show.removeScaletta(sera)
        compare(Show.scalette.count, sera)
    }

    function test_deferredEditWrittenBeforeReadingAgain() {
        Show.editSlide("L1", "L1/L1-1", "Benvenuti a tutti", {}, "modifica:L1/L1-1")
        verify(fixture.libraryFileText("eventi/convegno.json").indexOf("Benvenuti a tutti") < 0)
        mouseClick(row(0))
        verify(!Show.canUndo)
        verify(fixture.libraryFileText("eventi/convegno.json").indexOf("Benvenuti a tutti") >= 0)
        compare(Show.slides.get(0).testo, "Benvenuti a tutti")
        Show.editSlide("L1", "L1/L1-1", "Benvenuti", {})
        compare(Show.slides.get(0).testo, "Benvenuti")
    }
}
