import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The song export dialog of the director window with the real core: the summary, the format
// cards, the platform dialogs driven by their chosen file or folder, and the files on disk.
PatientTestCase {
    id: testCase
    name: "ExportDialog"
    when: windowShown

    property var window: null
    property var dialog: null
    property var made: []

    Component {
        id: controlComponent
        Control {}
    }

    function part(name) {
        const found = findChild(dialog.contentItem, name)
        verify(found, name)
        return found
    }

    function dialogOf(name) {
        const data = findChild(dialog, "sheetBody").data
        for (let i = 0; i < data.length; ++i) {
            const child = data[i]
            if (child.objectName === name)
                return child
        }
        return null
    }

    function openWith(ids, label, header) {
        UiState.openExport(ids, label, header)
        tryCompare(dialog, "opened", true)
    }

    function initTestCase() {
        made.push(Show.createSong("A/B", "[Strofa 1]\nPrima"))
        made.push(Show.createSong("A/B", "[Strofa 1]\nSeconda"))
        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
        dialog = findChild(window, "exportDialog")
        verify(dialog)
    }

    function cleanup() {
        for (const name of ["pdfDialog", "folderDialog"]) {
            const d = dialogOf(name)
            if (d.visible)
                d.close()
        }
        if (dialog.opened)
            dialog.close()
        tryCompare(dialog, "visible", false)
        tryCompare(UiState, "dialogs", 0)
        dialog.format = "pdf"
    }

    function cleanupTestCase() {
        window.destroy()
        for (const id of made)
            Show.deleteSong(id)
    }

    function test_summaryAndEmptyList() {
        openWith([], "Scaletta Convegno · Giorno 2 Domenica", "Convegno · Giorno 2 Domenica")
        compare(part("exportSummary").text, "Scaletta Convegno · Giorno 2 Domenica · 0 canzoni")
        compare(part("exportMain").enabled, false)
        compare(dialog.header, "Convegno · Giorno 2 Domenica")
    }

    // A choice switches the main button at once and stays for the next opening.
    function test_formatCards() {
        openWith(["inno"], "Inno", "")
        compare(part("exportMain").text, "Salva il PDF…")
        verify(part("exportMain").enabled)
        mouseClick(part("format_txt"))
        compare(dialog.format, "txt")
        compare(part("exportMain").text, "Scegli la cartella…")
        mouseClick(part("format_openlyrics"))
        compare(part("exportMain").text, "Scegli la cartella…")
        mouseClick(part("format_txt"))
        mouseClick(part("exportCancel"))
        tryCompare(dialog, "visible", false)
        openWith(["inno"], "Inno", "")
        compare(dialog.format, "txt")
        compare(part("format_txt").color, Tema.hi)
    }

    // The old file stays byte for byte; the two songs of one title are numbered beside it.
    function test_textIntoAFolder() {
        const folder = fixture.makeFolder("esporta-testo")
        fixture.writeFile("esporta-testo/A-B.txt", "vecchio\n")
        openWith(made, "Canzoni scelte", "")
        mouseClick(part("format_txt"))
        mouseClick(part("exportMain"))
        const chooser = dialogOf("folderDialog")
        tryCompare(chooser, "visible", true)
        chooser.selectedFolder = folder
        chooser.accepted()
        tryCompare(dialog, "opened", false)
        compare(fixture.fileNames(folder), ["A-B 2.txt", "A-B 3.txt", "A-B.txt"])
        compare(fixture.readFile(folder + "/A-B.txt"), "vecchio\n")
        verify(fixture.readFile(folder + "/A-B 2.txt").indexOf("Prima") >= 0)
    }

    function test_openLyricsWritesXml() {
        const folder = fixture.makeFolder("esporta-xml")
        openWith(["inno"], "Inno", "")
        mouseClick(part("format_openlyrics"))
        mouseClick(part("exportMain"))
        const chooser = dialogOf("folderDialog")
        chooser.selectedFolder = folder
        chooser.accepted()
        compare(fixture.fileNames(folder), ["Inno.xml"])
    }

    function test_cancelledChooserKeepsTheSheet() {
        openWith(["inno"], "Inno", "")
        mouseClick(part("exportMain"))
        const chooser = dialogOf("pdfDialog")
        tryCompare(chooser, "visible", true)
        chooser.reject()
        tryCompare(chooser, "visible", false)
        verify(dialog.opened)
    }

    function test_pdf_data() {
        return [
            { tag: "no suffix", name: "libretto", file: "libretto.pdf", header: "" },
            { tag: "capitals", name: "libretto.PDF", file: "libretto.PDF", header: "" },
            { tag: "rundown header", name: "scaletta.pdf", file: "scaletta.pdf",
              header: "Convegno · Giorno 1 Mattina" }
        ]
    }

    function test_pdf(data) {
        const folder = fixture.makeFolder("esporta-pdf")
        openWith(["inno"], data.header ? "Scaletta " + data.header : "Inno", data.header)
        compare(dialog.format, "pdf")
        mouseClick(part("exportMain"))
        const chooser = dialogOf("pdfDialog")
        tryCompare(chooser, "visible", true)
        chooser.selectedFile = folder + "/" + data.name
        chooser.accepted()
        tryCompare(dialog, "opened", false)
        compare(fixture.fileNames(folder), [data.file])
        const text = fixture.pdfText(folder + "/" + data.file)
        verify(text.indexOf("Inno") >= 0, text)
        if (data.header)
            compare(text.split("\n")[0].trim(), data.header + " · 1/1")
        else
            verify(text.indexOf("1/1") < 0, text)
    }

    function test_longLabelWraps() {
        openWith(["inno"], "L".repeat(300), "")
        verify(part("exportSummary").lineCount > 1)
        verify(part("exportSummary").width <= dialog.width)
    }
}
