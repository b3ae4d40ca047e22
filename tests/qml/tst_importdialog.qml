import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella
import "copies.js" as Copies

// The import dialog of the director window with the real core: the ProPresenter libraries of a
// home folder, each route's report and its colour, and the converter advice above the dialog.
PatientTestCase {
    id: testCase
    name: "ImportDialog"
    when: windowShown

    property var window: null
    property var dialog: null
    property var converter: null
    property string realHome: ""

    Component {
        id: controlComponent
        Control {}
    }

    function part(name) {
        const found = findChild(dialog.contentItem, name)
        verify(found, name)
        return found
    }

    function picker(name) {
        const data = findChild(dialog, "sheetBody").data
        for (let i = 0; i < data.length; ++i) {
            if (data[i].objectName === name)
                return data[i]
        }
        return null
    }

    function useHome(path) {
        fixture.setEnvironment("HOME", path, true)
    }

    function openDialog() {
        UiState.openImport()
        tryCompare(dialog, "opened", true)
        tryCompare(UiState, "dialogs", 1)
    }

    // A busy machine can keep the song files' reading past the call's brief wait: the dialog then
    // tells the reading under way, and that line gives way to the report once it ends.
    function reportShown(text, failed) {
        const report = part("importReport")
        if (text !== dialog.report && /^Canzoni in lettura: \d+$/.test(dialog.report))
            compare(report.text, dialog.report)
        tryCompare(dialog, "report", text, 60000)
        compare(report.text, text)
        verify(report.visible)
        verify(Qt.colorEqual(report.color, failed ? Tema.warn : Tema.ok), "" + report.color)
    }

    // One library's line of the report, which may tell the reading under way at first.
    function libraryReported(line, expected) {
        const name = expected.slice(0, expected.indexOf(": ") + 2)
        verify(line.startsWith(name), line)
        if (!/^Canzoni in lettura: \d+$/.test(line.slice(name.length)))
            compare(line, expected)
    }

    SignalSpy { id: messages; target: Show; signalName: "message" }
    // Each notice's failure mark, read while it is handled.
    property var marks: []
    Connections {
        target: Show
        function onMessage() { testCase.marks.push(Show.messageFailed) }
    }

    // The backgrounds' report; on a busy machine the dialog tells the copies under way and the
    // report comes once they end, as a notice of its own with its own mark.
    function backgroundsReported(text, failed) {
        if (Copies.settled(testCase, Show, dialog.report, messages) === dialog.report) {
            reportShown(text, failed)
            return
        }
        reportShown(dialog.report, false)
        compare(messages.signalArguments[messages.count - 1][0], text)
        compare(marks[marks.length - 1], failed)
    }

    function initTestCase() {
        realHome = fixture.environment("HOME")
        useHome(fixture.fixturePath("prohome"))
        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
        dialog = findChild(window, "importDialog")
        converter = findChild(window, "converterDialog")
        verify(dialog && converter)
    }

    function cleanup() {
        fixture.hideConverter(false)
        UiState.category = ""
        part("addToo").checked = false
        if (converter.opened)
            converter.close()
        if (dialog.opened)
            dialog.close()
        tryCompare(UiState, "dialogs", 0)
        useHome(fixture.fixturePath("prohome"))
    }

    function cleanupTestCase() {
        window.destroy()
        useHome(realHome)
    }

    // Found anew at every opening, all unticked; imported one line each; the songs box kept.
    function test_libraries() {
        openDialog()
        compare(dialog.libs.length, 2)
        // Each toggle gives a new list, and with it new boxes: found again every time.
        compare(part("library0").text, "Culto · 2 file")
        compare(part("library1").text, "Lodi · 1 file")
        verify(!part("library0").checked && !part("library1").checked)
        verify(!part("importReport").visible)
        const go = part("importLibraries")
        verify(go.visible)
        verify(!go.enabled)

        mouseClick(part("library0"))
        verify(part("library0").checked)
        verify(go.enabled)
        compare(dialog.libs[0].scelta, true)
        compare(dialog.libs[1].scelta, false)
        mouseClick(part("library1"))
        mouseClick(go)
        const lines = dialog.report.split("\n")
        compare(lines.length, 2)
        const expected = ["Culto: Importate 1 canzoni · non importate: troncato.pro (nessuna slide con testo o media)",
                          "Lodi: Importate 1 canzoni"]
        for (let i = 0; i < lines.length; ++i)
            libraryReported(lines[i], expected[i])
        reportShown(expected.join("\n"), true)
        verify(part("library0").checked && part("library1").checked)

        part("addToo").checked = true
        dialog.close()
        tryCompare(UiState, "dialogs", 0)
        openDialog()
        verify(!part("library0").checked && !part("library1").checked)
        verify(!part("importReport").visible)
        compare(dialog.report, "")
        verify(!part("importLibraries").enabled)
        verify(part("addToo").checked)
    }

    function test_noLibrary() {
        const empty = fixture.makeFolder("casa-vuota")
        useHome(decodeURIComponent(empty.replace("file://", "")))
        openDialog()
        compare(dialog.libs.length, 0)
        const none = part("noLibraries")
        verify(none.visible)
        compare(none.text, "Nessuna libreria di ProPresenter trovata.")
        verify(!part("importLibraries").visible)
        verify(!findChild(dialog.contentItem, "library0"))
    }

    // Stored once; refused again as already there (a warning); added after the active block
    // with the box ticked, not stored again.
    function test_songs() {
        const a = fixture.writeFile("canti/a.txt", "Titolo: Canto A\n\nPrima strofa\n")
        const b = fixture.writeFile("canti/b.txt", "Titolo: Canto B\n\nSeconda strofa\n")
        openDialog()
        const songs = Show.songs.count
        dialog.chooseSongs([a, b])
        reportShown("Importate 2 canzoni", false)
        compare(Show.songs.count, songs + 2)

        dialog.chooseSongs([a, b])
        reportShown("Importate 0 canzoni · non importate: a.txt (già in libreria), b.txt (già in libreria)", true)

        const blocks = Show.items.count
        const active = Show.items.indexOfKey(Show.currentUid)
        part("addToo").checked = true
        dialog.chooseSongs([a, b])
        reportShown("Aggiunte alla scaletta 2 canzoni", false)
        compare(Show.songs.count, songs + 2)
        compare(Show.items.count, blocks + 2)
        compare(Show.items.get(active + 1).titolo, "Canto A")
        compare(Show.items.get(active + 2).titolo, "Canto B")
    }

    // Many files are always read and stored after the call: the reading line stands until the
    // report takes its place, in the songs' route and in a library's line.
    function test_manySongsReportWhenStored() {
        const files = []
        for (let i = 0; i < 40; ++i)
            files.push(fixture.writeFile("tanti/canto-" + i + ".txt", "Titolo: Tanti " + i + "\n\nAmen\n"))
        openDialog()
        const songs = Show.songs.count
        dialog.chooseSongs(files)
        compare(dialog.report, "Canzoni in lettura: 40")
        compare(part("importReport").text, "Canzoni in lettura: 40")
        reportShown("Importate 40 canzoni", false)
        compare(Show.songs.count, songs + 40)

        // A library whose songs are all known already: its line ends as a warning. A library
        // holds a ProPresenter document to be found.
        const home = fixture.makeFolder("casa-tanti")
        fixture.makeFolder("casa-tanti/Documents/ProPresenter/Libraries/Tanti")
        fixture.writeFile("casa-tanti/Documents/ProPresenter/Libraries/Tanti/vuoto.pro", "x")
        for (let i = 0; i < 40; ++i)
            fixture.writeFile("casa-tanti/Documents/ProPresenter/Libraries/Tanti/canto-" + i + ".txt",
                              "Titolo: Tanti " + i + "\n\nAmen\n")
        dialog.close()
        tryCompare(UiState, "dialogs", 0)
        useHome(decodeURIComponent(home.replace("file://", "")))
        openDialog()
        compare(dialog.libs.length, 1)
        mouseClick(part("library0"))
        mouseClick(part("importLibraries"))
        compare(dialog.report, "Tanti: Canzoni in lettura: 41")
        const known = []
        for (let i = 0; i < 40; ++i)
            known.push("canto-" + i + ".txt (già in libreria)")
        known.push("vuoto.pro (nessuna slide con testo o media)")
        // In the order of the folder's names.
        known.sort()
        reportShown("Tanti: Importate 0 canzoni · non importate: " + known.join(", "), true)
    }

    // Each bad file named with its reason; the good one of the same choice still comes in.
    function test_badSongFiles() {
        const good = fixture.writeFile("misti/buona.txt", "Titolo: Buona\n\nAlleluia\n")
        const folder = fixture.makeFolder("misti/rotta.txt")
        const gone = fixture.writeDanglingLink("misti/sparita.txt")
        const empty = fixture.writeFile("misti/vuota.txt", "Titolo: Vuota\nAutori: Nessuno\n")
        const bmp = fixture.writeFile("misti/foto.bmp", "BM")
        openDialog()
        const songs = Show.songs.count
        const blocks = Show.items.count
        dialog.chooseSongs([good, folder, gone, empty, bmp])
        reportShown("Importate 1 canzoni · non importate: «rotta.txt» non è un file, sparita.txt (non leggibile), vuota.txt (senza testo), foto.bmp (formato non riconosciuto)", true)
        compare(Show.songs.count, songs + 1)
        compare(Show.items.count, blocks)
    }

    function test_backgrounds() {
        const natale = fixture.writePicture("stella.png", 32, 18)
        const note = fixture.writeFile("note.txt", "x")
        const plain = fixture.writePicture("prato.png", 32, 18)
        openDialog()
        UiState.category = "Natale"
        dialog.chooseBackgrounds([natale, note])
        backgroundsReported("Aggiunto 1 sfondo · non aggiunti: note.txt", true)
        const star = Show.backgrounds.get(Show.backgrounds.indexOfKey("stella"))
        compare(star.categorie, ["Natale"])

        UiState.category = ""
        dialog.chooseBackgrounds([plain])
        backgroundsReported("Aggiunto 1 sfondo", false)
        const meadow = Show.backgrounds.get(Show.backgrounds.indexOfKey("prato"))
        compare(meadow.categorie === undefined ? [] : meadow.categorie, [])
        verify(Show.backgrounds.indexOfKey("note") < 0)
    }

    function test_slides() {
        const one = fixture.writePicture("slide-uno.png", 32, 18)
        const two = fixture.writePicture("slide-due.png", 32, 18)
        openDialog()
        const active = Show.items.indexOfKey(Show.currentUid)
        dialog.chooseSlides([one, two])
        reportShown("Aggiunte 2 slide", false)
        const made = Show.items.get(active + 1)
        compare(made.titolo, "Media")
        compare(Show.currentUid, made.key)
        compare(Show.slides.count, 2)
    }

    // Without a converter a Keynote opens the advice above this dialog; two of them, one advice
    // with the second name; PDF and PowerPoint never open it.
    function test_converterAdvice() {
        fixture.hideConverter(true)
        const key = fixture.writeFile("vecchie/vecchia.key", "x")
        const other = fixture.writeFile("vecchie/altra.key", "x")
        openDialog()
        dialog.chooseSlides([key])
        tryCompare(converter, "opened", true)
        tryCompare(UiState, "dialogs", 2)
        verify(dialog.opened)
        verify(converter.z > dialog.z)
        compare(findChild(converter.contentItem, "converterText").text,
                "«vecchia.key» è un file Keynote o un PowerPoint del vecchio formato (.ppt). Brevano legge da solo i PowerPoint .pptx e i PDF: salvala come .pptx o esportala in PDF e trascinala di nuovo.")
        reportShown("Nessuna presentazione (PDF, PowerPoint, Keynote)", true)
        converter.close()
        tryCompare(UiState, "dialogs", 1)

        dialog.chooseSlides([key, other])
        tryCompare(converter, "opened", true)
        compare(converter.file, "altra.key")
        tryCompare(UiState, "dialogs", 2)
        const understood = findChild(converter, "sheetButtons").children[0]
        compare(understood.text, "Ho capito")
        mouseClick(understood)
        tryCompare(converter, "visible", false)
        compare(UiState.dialogs, 1)

        const pdf = fixture.writeFile("vecchie/nuova.pdf", "%PDF-1.4")
        const pptx = fixture.writeFile("vecchie/nuova.pptx", "x")
        dialog.chooseSlides([pdf, pptx])
        compare(dialog.report, "Presentazioni in preparazione: 2")
        const line = findChild(dialog.contentItem, "importReport")
        // The line follows the jobs and goes once they have ended.
        tryVerify(() => line.text === "Presentazioni in preparazione: " + Show.pendingImports
                  || Show.pendingImports === 0)
        // That the converter's notice stays away meanwhile is the check.
        wait(50)
        verify(!converter.visible)
        tryCompare(Show, "pendingImports", 0, 120000)
        tryCompare(line, "visible", false)
        compare(line.text, "")
        verify(!converter.visible)
    }

    function test_cancelledPicker() {
        openDialog()
        dialog.chooseBackgrounds([])
        const before = dialog.report
        verify(before !== "")
        for (const name of ["songFiles", "presFiles", "mediaFiles"]) {
            const chooser = picker(name)
            verify(chooser, name)
            chooser.open()
            tryCompare(chooser, "visible", true)
            chooser.reject()
            tryCompare(chooser, "visible", false)
            compare(dialog.report, before)
        }
    }
}
