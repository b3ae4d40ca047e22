import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The import dialog over the director window, in both looks, kept as pictures to look at: the
// two ProPresenter libraries of a home folder with one ticked and a report in the warning colour,
// then the converter advice above it.
PatientTestCase {
    id: testCase
    name: "ImportDialogPixels"
    when: windowShown

    property var window: null
    property string realHome: ""

    Component {
        id: controlComponent
        Control {}
    }

    function initTestCase() {
        realHome = fixture.environment("HOME")
        fixture.setEnvironment("HOME", fixture.fixturePath("prohome"), true)
        fixture.hideConverter(true)
        window = controlComponent.createObject(testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function cleanupTestCase() {
        Settings.uiTheme = "scuro"
        window.destroy()
        fixture.hideConverter(false)
        fixture.setEnvironment("HOME", realHome, true)
    }

    function shot(name) {
        const picture = Settle.rest(testCase, window)
        verify(picture.width >= 1440)
        picture.save(fixture.pngPath(name))
        return picture
    }

    function test_importAndAdvice_data() {
        return [
            { tag: "scuro", theme: "scuro" },
            { tag: "chiaro", theme: "chiaro" }
        ]
    }

    function test_importAndAdvice(row) {
        Settings.uiTheme = row.theme
        UiState.openImport()
        const dialog = findChild(window, "importDialog")
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog.contentItem, "library0").text, "Culto · 2 file")
        mouseClick(findChild(dialog.contentItem, "library0"))
        verify(findChild(dialog.contentItem, "library0").checked)
        dialog.chooseBackgrounds([fixture.writeFile("note.txt", "x")])
        const report = findChild(dialog.contentItem, "importReport")
        compare(report.text, "Aggiunti 0 sfondi · non aggiunti: note.txt")
        const picture = shot("import-" + row.tag)
        // The report's letters stand in the warning colour (edges blend into the card).
        const at = report.mapToItem(null, 0, 0)
        let warned = false
        for (let dx = 0; dx < 80 && !warned; ++dx) {
            for (let dy = 0; dy < report.height && !warned; ++dy) {
                const p = picture.pixel(at.x + dx, at.y + dy)
                warned = Math.abs(p.r - Tema.warn.r) < 0.08 && Math.abs(p.g - Tema.warn.g) < 0.08
                         && Math.abs(p.b - Tema.warn.b) < 0.08
            }
        }
        verify(warned)

        const converter = findChild(window, "converterDialog")
        dialog.chooseSlides([fixture.writeFile("vecchia.key", "x")])
        tryCompare(converter, "opened", true)
        compare(UiState.dialogs, 2)
        const advice = shot("converter-" + row.tag)
        // The advice's button lies above the import dialog, not dimmed by it.
        const button = findChild(converter, "sheetButtons").children[0]
        const centre = button.mapToItem(null, 4, button.height / 2)
        verify(!Qt.colorEqual(advice.pixel(centre.x, centre.y), picture.pixel(centre.x, centre.y)))
        converter.close()
        dialog.close()
        tryCompare(UiState, "dialogs", 0)
    }

    // A library folder holding song files saved in other encodings and two files named .txt
    // that are no text: the songs come in, the two are named in the report as no text.
    function test_folderWithFilesThatAreNoText() {
        const folder = fixture.writeEncodedSongs("casa/Documents/ProPresenter/Libraries/Canti")
        verify(folder !== "")
        verify(fixture.copyFixture("prohome/Documents/ProPresenter/Libraries/Culto/amazing-grace.pro",
                                   "casa/Documents/ProPresenter/Libraries/Canti/amazing-grace.pro"))
        fixture.setEnvironment("HOME", folder.slice(0, folder.indexOf("/Documents/")), true)
        UiState.openImport()
        const dialog = findChild(window, "importDialog")
        tryCompare(dialog, "opened", true)
        const library = findChild(dialog.contentItem, "library0")
        compare(library.text, "Canti · 1 file")
        mouseClick(library)
        mouseClick(findChild(dialog.contentItem, "importLibraries"))
        const report = findChild(dialog.contentItem, "importReport")
        tryCompare(report, "text", "Canti: Importate 7 canzoni · non importate: dati.txt (non è "
                   + "un file di testo), immagine.txt (non è un file di testo)", 60000)
        verify(Qt.colorEqual(report.color, Tema.warn))
        shot("import-non-testo")
        dialog.close()
        tryCompare(UiState, "dialogs", 0)
        fixture.setEnvironment("HOME", fixture.fixturePath("prohome"), true)
    }

    // Many song files: the reading line first, then the report in its place.
    function test_songsReportAfterReading() {
        const files = []
        for (let i = 0; i < 40; ++i)
            files.push(fixture.writeFile("tanti/canto-" + i + ".txt", "Titolo: Tanti " + i + "\n\nAmen\n"))
        UiState.openImport()
        const dialog = findChild(window, "importDialog")
        tryCompare(dialog, "opened", true)
        const report = findChild(dialog.contentItem, "importReport")
        dialog.chooseSongs(files)
        compare(report.text, "Canzoni in lettura: 40")
        tryCompare(report, "text", "Importate 40 canzoni", 60000)
        verify(Qt.colorEqual(report.color, Tema.ok))
        shot("import-canzoni")
        dialog.close()
        tryCompare(UiState, "dialogs", 0)
    }
}
