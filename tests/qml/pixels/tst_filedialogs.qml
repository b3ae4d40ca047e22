import QtQuick
import QtQuick.Controls
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The file and colour dialogs over the director window in the dark theme, worked as a user works
// them: several files picked with clicks, Ctrl+clicks, Shift ranges and keys, a path typed in,
// the folder of the last choice, the songbook saved with Enter. Each dialog is kept as a picture of the screen to look at.
PatientTestCase {
    id: testCase
    name: "FileDialogs"
    when: windowShown

    property var window: null
    // Each row of the gestures' test imports songs of its own.
    property int gestureRuns: 0
    // Toolkit words a dialog left untranslated would show.
    readonly property var englishWords: ["Look in:", "File name:", "Files of type:", "Open",
        "Save", "Cancel", "Choose", "Name", "Size", "Type", "Date Modified", "Back", "Forward",
        "Parent Directory", "Create New Folder", "List View", "Detail View", "Basic colors",
        "Custom colors", "Add to Custom Colors", "Pick Screen Color", "Hue:", "Red:", "Green:",
        "Blue:", "Alpha channel:", "Select Color", "Color"]

    Component {
        id: controlComponent
        Control {}
    }

    Component {
        id: colourWindowComponent
        Window {
            property alias field: field
            x: 760
            y: 460
            width: 380
            height: 160
            visible: true
            color: Tema.panel
            ColorField {
                id: field
                x: 20
                y: 20
                width: 340
                value: "#0C4A5E"
            }
        }
    }

    function initTestCase() {
        fixture.useFakeAudio()
        Settings.uiTheme = "scuro"
        window = controlComponent.createObject(testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function cleanupTestCase() {
        UiState.panel = ""
        window.destroy()
    }

    function cleanup() {
        dialogDriver.closeAll()
        for (const name of ["importDialog", "exportDialog"]) {
            const sheet = findChild(window, name)
            if (sheet && sheet.opened)
                sheet.close()
        }
        UiState.panel = ""
    }

    // The chooser a sheet holds.
    function chooserOf(sheet, name) {
        const data = findChild(sheet, "sheetBody").data
        for (let i = 0; i < data.length; ++i) {
            if (data[i].objectName === name)
                return data[i]
        }
        return null
    }

    function pathOf(url) {
        return decodeURIComponent(String(url).replace("file://", ""))
    }

    function italianOnly(name) {
        const texts = dialogDriver.texts(name)
        verify(texts.length > 3, JSON.stringify(texts))
        for (const word of englishWords)
            verify(texts.indexOf(word) < 0, word + " in " + JSON.stringify(texts))
    }

    // The whole screen, the dialog over the director window, for a person to look at.
    // The director window at rest first; the widget dialog has painted by then, its paint being
    // an event that the turns of the event loop spent waiting have run.
    function shot(name) {
        Settle.rest(testCase, window)
        verify(dialogDriver.grabScreen(fixture.pngPath(name)))
    }

    // Opens the folder in the dialog as a user does: its path pasted into the name field.
    function goTo(name, folder, files) {
        verify(dialogDriver.pasteAndEnter(name, folder))
        tryVerify(() => dialogDriver.listed(name, files))
        compare(dialogDriver.folder(name), folder)
    }

    // The import sheet's report. A busy machine can outlast the import's brief wait for the song
    // files it reads: the sheet then tells "Canzoni in lettura: N" until the report takes its
    // place.
    function reportOf(sheet) {
        const reading = /^Canzoni in lettura: \d+$/
        const shown = inSheet(sheet, "importReport")
        tryVerify(() => !reading.test(shown.text), 60000, "the report after the reading")
        return shown.text
    }

    function importSheet() {
        UiState.openImport()
        const sheet = findChild(window, "importDialog")
        tryCompare(sheet, "opened", true)
        return sheet
    }

    function inSheet(sheet, name) {
        const found = findChild(sheet.contentItem, name)
        verify(found, name)
        return found
    }

    function test_songsInTheOrderChosen() {
        const folder = pathOf(fixture.makeFolder("scelti"))
        for (const title of ["Alba", "Brezza", "Cielo"])
            fixture.writeFile("scelti/" + title + ".txt", "Titolo: " + title + "\n\nStrofa di " + title + "\n")
        const sheet = importSheet()
        inSheet(sheet, "addToo").checked = true
        const active = Show.items.indexOfKey(Show.currentUid)
        const blocks = Show.items.count

        mouseClick(inSheet(sheet, "chooseSongs"))
        tryVerify(() => dialogDriver.shown("songFiles"))
        goTo("songFiles", folder, ["Alba.txt", "Brezza.txt", "Cielo.txt"])
        verify(dialogDriver.pick("songFiles", ["Cielo.txt", "Alba.txt", "Brezza.txt"]))
        compare(dialogDriver.fieldText("songFiles"), "\"Cielo.txt\" \"Alba.txt\" \"Brezza.txt\"")
        compare(dialogDriver.acceptText("songFiles"), "Apri")
        italianOnly("songFiles")
        shot("dialog-import")
        verify(dialogDriver.clickAccept("songFiles"))
        tryVerify(() => !dialogDriver.shown("songFiles"))

        compare(reportOf(sheet), "Aggiunte alla scaletta 3 canzoni")
        compare(Show.items.count, blocks + 3)
        compare([1, 2, 3].map(i => Show.items.get(active + i).titolo), ["Cielo", "Alba", "Brezza"])
        sheet.close()
        tryCompare(sheet, "opened", false)
    }

    // Works the file dialog as the steps say: "07" clicks that file, "Shift+07" clicks it with
    // Shift held, "Shift+Down" and "Ctrl+A" press keys in the list of files; `fileOf` names the
    // file of a step.
    function work(name, steps, fileOf) {
        for (const step of steps) {
            const parts = step.split("+")
            const target = parts.pop()
            let modifiers = Qt.NoModifier
            for (const held of parts)
                modifiers |= held === "Shift" ? Qt.ShiftModifier : Qt.ControlModifier
            if (["Up", "Down", "A"].indexOf(target) >= 0)
                verify(dialogDriver.press(name, Qt["Key_" + target], modifiers), step)
            else
                verify(dialogDriver.click(name, fileOf(target), modifiers), step)
        }
    }

    function test_songGestures_data() {
        const all = ["01", "02", "03", "04", "05", "06", "07", "08", "09", "10"]
        return [
            { tag: "click, Shift+click", steps: ["01", "Shift+10"], want: all },
            { tag: "range, then Ctrl+click", steps: ["03", "Shift+06", "Ctrl+01"],
              want: ["03", "04", "05", "06", "01"] },
            { tag: "Ctrl+click, Ctrl+Shift+click", steps: ["08", "Ctrl+02", "Ctrl+Shift+05"],
              want: ["08", "02", "03", "04", "05"] },
            { tag: "Shift+click upwards", steps: ["09", "Shift+06"],
              want: ["06", "07", "08", "09"] },
            { tag: "Ctrl+clicks", steps: ["05", "Ctrl+02", "Ctrl+09"], want: ["05", "02", "09"] },
            { tag: "Shift+Down", steps: ["02", "Shift+Down", "Shift+Down", "Shift+Down"],
              want: ["02", "03", "04", "05"] },
            { tag: "Shift+Up", steps: ["05", "Shift+Up", "Shift+Up"], want: ["03", "04", "05"] },
            { tag: "Ctrl+A", steps: ["Ctrl+A"], want: all },
            { tag: "Ctrl+clicks, then Ctrl+A", steps: ["05", "Ctrl+02", "Ctrl+A"], want: all },
            { tag: "a file of the range taken out", steps: ["03", "Shift+06", "Ctrl+04"],
              want: ["03", "05", "06"] },
            { tag: "range drawn back", steps: ["01", "Shift+08", "Shift+04"],
              want: ["01", "02", "03", "04"] }
        ]
    }

    // Several songs come into the rundown in the order the user chose them: files one by one in
    // the order of their clicks, a range at the place of its click, as the dialog lists it.
    function test_songGestures(row) {
        const run = ++gestureRuns
        const folder = pathOf(fixture.makeFolder("gesti" + run))
        const titleOf = number => "Canto " + number + " (" + run + ")"
        const files = []
        for (let n = 1; n <= 10; ++n) {
            const number = String(n).padStart(2, "0")
            files.push("canto" + number + ".txt")
            fixture.writeFile("gesti" + run + "/" + files[n - 1], "Titolo: " + titleOf(number)
                              + "\n\nCantiamo insieme il canto " + number + "\n")
        }
        const sheet = importSheet()
        inSheet(sheet, "addToo").checked = true
        const active = Show.items.indexOfKey(Show.currentUid)
        const blocks = Show.items.count

        mouseClick(inSheet(sheet, "chooseSongs"))
        tryVerify(() => dialogDriver.shown("songFiles"))
        goTo("songFiles", folder, files)
        work("songFiles", row.steps, number => "canto" + number + ".txt")
        if (row.tag === "range, then Ctrl+click")
            shot("dialog-range")
        verify(dialogDriver.clickAccept("songFiles"))
        tryVerify(() => !dialogDriver.shown("songFiles"))

        compare(reportOf(sheet), "Aggiunte alla scaletta " + row.want.length + " canzoni")
        compare(Show.items.count, blocks + row.want.length)
        const titles = []
        for (let i = 1; i <= row.want.length; ++i)
            titles.push(Show.items.get(active + i).titolo)
        compare(titles, row.want.map(titleOf))
        sheet.close()
        tryCompare(sheet, "opened", false)
    }

    function test_tracksInTheOrderChosen_data() {
        return [
            { tag: "Ctrl+clicks", steps: ["c", "Ctrl+a", "Ctrl+b"], want: ["c", "a", "b"] },
            { tag: "Shift+click upwards", steps: ["d", "Shift+b"], want: ["b", "c", "d"] }
        ]
    }

    function test_tracksInTheOrderChosen(row) {
        const folder = pathOf(fixture.makeFolder("brani"))
        for (const name of ["a", "b", "c", "d"])
            fixture.writeTone("brani/" + name + ".wav")
        const list = Audio.newPlaylist("Domenica " + row.tag)
        UiState.panel = "audio"
        const panel = findChild(window, "sidePanel")
        tryVerify(() => findChild(panel, "panelBody").item !== null && panel.reveal === 1
                  && panel.bodyShift === 0, 3000)
        const audio = findChild(panel, "panelBody").item
        audio.sel = list

        mouseClick(findChild(audio, "addTracks"))
        tryVerify(() => dialogDriver.shown("tracksDialog"))
        goTo("tracksDialog", folder, ["a.wav", "b.wav", "c.wav", "d.wav"])
        work("tracksDialog", row.steps, letter => letter + ".wav")
        if (row.tag === "Ctrl+clicks") {
            italianOnly("tracksDialog")
            shot("dialog-audio")
        }
        verify(dialogDriver.clickAccept("tracksDialog"))
        tryVerify(() => !dialogDriver.shown("tracksDialog"))
        tryVerify(() => Audio.tracks(list).length === row.want.length)
        compare(Audio.tracks(list).map(t => t.titolo), row.want)
        UiState.panel = ""
        tryVerify(() => findChild(panel, "panelBody").item === null)
    }

    // A typed path gives that file; the next opening of the kind starts in its folder, which the
    // store keeps for the next start; another kind keeps its own.
    function test_typedPathAndTheLastFolder() {
        const folder = pathOf(fixture.makeFolder("digitata"))
        fixture.writeFile("digitata/Dono.txt", "Titolo: Dono\n\nStrofa del dono\n")
        const sheet = importSheet()
        inSheet(sheet, "addToo").checked = false
        const songs = Show.songs.count

        mouseClick(inSheet(sheet, "chooseSongs"))
        tryVerify(() => dialogDriver.shown("songFiles"))
        verify(dialogDriver.folder("songFiles") !== folder)
        verify(dialogDriver.pasteAndEnter("songFiles", folder + "/Dono.txt"))
        tryVerify(() => !dialogDriver.shown("songFiles"))
        compare(dialogDriver.lastQuestion(), "")
        reportOf(sheet)
        compare(Show.songs.count, songs + 1)

        const key = "interfaccia/cartelle/canzoni"
        compare(fixture.storedAfterRestart([key], [])[key], folder)
        mouseClick(inSheet(sheet, "chooseSongs"))
        tryVerify(() => dialogDriver.shown("songFiles"))
        compare(dialogDriver.folder("songFiles"), folder)
        tryVerify(() => dialogDriver.listed("songFiles", ["Dono.txt"]))
        chooserOf(sheet, "songFiles").close()
        tryVerify(() => !dialogDriver.shown("songFiles"))

        mouseClick(inSheet(sheet, "chooseSlides"))
        tryVerify(() => dialogDriver.shown("presFiles"))
        verify(dialogDriver.folder("presFiles") !== folder)
        chooserOf(sheet, "presFiles").close()
        tryVerify(() => !dialogDriver.shown("presFiles"))
        sheet.close()
        tryCompare(sheet, "opened", false)
    }

    function test_songbookSave_data() {
        return [
            { tag: "rundown", header: "Convegno · Giorno 1", what: "Scaletta Convegno · Giorno 1",
              name: "Convegno · Giorno 1.pdf", folder: "libretti-scaletta" },
            { tag: "one song", header: "", what: "Alba/Tramonto", name: "Alba-Tramonto.pdf",
              folder: "libretti-canzone" }
        ]
    }

    // "Salva", the name proposed, Enter saves, and an existing file is replaced only when the
    // user says so.
    function test_songbookSave(row) {
        const folder = pathOf(fixture.makeFolder(row.folder))
        const song = Show.createSong("Inno " + row.tag, "[Strofa 1]\nPrima")
        const sheet = findChild(window, "exportDialog")
        const openPdfDialog = () => {
            UiState.openExport([song], row.what, row.header)
            tryCompare(sheet, "opened", true)
            mouseClick(findChild(sheet.contentItem, "exportMain"))
            tryVerify(() => dialogDriver.shown("pdfDialog"))
            compare(dialogDriver.acceptText("pdfDialog"), "Salva")
            compare(dialogDriver.fieldText("pdfDialog"), row.name)
        }

        // A path typed in full, without its suffix.
        openPdfDialog()
        italianOnly("pdfDialog")
        if (row.tag === "rundown")
            shot("dialog-export")
        verify(dialogDriver.pasteAndEnter("pdfDialog", folder + "/prova"))
        tryCompare(sheet, "opened", false)
        compare(fixture.fileNames("file://" + folder), ["prova.pdf"])

        // In that folder again, Enter on the proposed name saves it.
        openPdfDialog()
        compare(dialogDriver.folder("pdfDialog"), folder)
        verify(dialogDriver.enter("pdfDialog", false))
        compare(dialogDriver.lastQuestion(), "")
        tryCompare(sheet, "opened", false)
        compare(fixture.fileNames("file://" + folder), [row.name, "prova.pdf"].sort())

        // Once more: the dialog asks before replacing; No keeps it open, Yes saves.
        openPdfDialog()
        verify(dialogDriver.enter("pdfDialog", false))
        compare(dialogDriver.lastQuestion(), row.name + " esiste già.\nVuoi sostituirlo?")
        verify(dialogDriver.shown("pdfDialog"))
        verify(sheet.opened)
        verify(dialogDriver.enter("pdfDialog", true))
        tryCompare(sheet, "opened", false)
        verify(!dialogDriver.shown("pdfDialog"))
    }

    // The logo is a picture: its dialog starts in the user's Pictures, not in the folder of the
    // last video the media panel took.
    function test_logoDialog() {
        const realHome = fixture.environment("HOME")
        const home = pathOf(fixture.makeFolder("casa-logo"))
        fixture.makeFolder("casa-logo/Pictures")
        fixture.makeFolder("casa-logo/Videos")
        fixture.setEnvironment("HOME", home, true)
        fixture.storeRaw("interfaccia/cartelle/media", home + "/Videos")
        UiState.panel = "evento"
        const panel = findChild(window, "sidePanel")
        tryVerify(() => findChild(panel, "panelBody").item !== null && panel.reveal === 1
                  && panel.bodyShift === 0, 3000)
        const evento = findChild(panel, "panelBody").item
        const chooser = findChild(evento, "logoDialog")
        verify(chooser)
        mouseClick(findChild(evento, "logoArea"))
        tryVerify(() => dialogDriver.shown("logoDialog"))
        compare(dialogDriver.folder("logoDialog"), home + "/Pictures")
        compare(dialogDriver.acceptText("logoDialog"), "Apri")
        italianOnly("logoDialog")
        shot("dialog-logo")
        chooser.close()
        tryVerify(() => !dialogDriver.shown("logoDialog"))
        fixture.forgetSetting("interfaccia/cartelle/media")
        fixture.setEnvironment("HOME", realHome, true)
        UiState.panel = ""
        tryVerify(() => findChild(panel, "panelBody").item === null)
    }

    // A folder beside files of long types: every column whole, the folder's type in Italian.
    function test_columnsWhole() {
        const folder = pathOf(fixture.makeFolder("colonne"))
        fixture.makeFolder("colonne/Canti della domenica")
        for (const name of ["Annunci.pptx", "Libretto.odp", "Sermone.pdf"])
            fixture.writeFile("colonne/" + name, "x".repeat(320913))
        const sheet = importSheet()
        mouseClick(inSheet(sheet, "chooseSlides"))
        tryVerify(() => dialogDriver.shown("presFiles"))
        goTo("presFiles", folder, ["Annunci.pptx", "Libretto.odp", "Sermone.pdf"])
        italianOnly("presFiles")
        shot("dialog-columns")
        chooserOf(sheet, "presFiles").close()
        tryVerify(() => !dialogDriver.shown("presFiles"))
        sheet.close()
        tryCompare(sheet, "opened", false)
    }

    // "Altri…" opens the colour dialog in Italian; its tooltip goes away meanwhile.
    function test_colourDialog() {
        const host = createTemporaryObject(colourWindowComponent, testCase)
        host.requestActivate()
        tryCompare(host, "active", true)
        const more = findChild(host.field, "more")
        mouseMove(more, more.width / 2, more.height / 2)
        tryCompare(more.ToolTip, "visible", true)
        mouseClick(more)
        const chooser = findChild(host.field, "colorDialog")
        tryVerify(() => dialogDriver.shown("colorDialog"))
        verify(chooser.visible)
        tryCompare(more.ToolTip, "visible", false)
        const texts = dialogDriver.texts("colorDialog")
        compare(texts[0], "Colore")
        verify(texts.indexOf("Colori di base") >= 0, JSON.stringify(texts))
        italianOnly("colorDialog")
        shot("dialog-colour")
        chooser.close()
        tryVerify(() => !dialogDriver.shown("colorDialog"))
    }
}
