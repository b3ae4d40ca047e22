import QtQuick
import QtTest
import Quorvella

// The program's file chooser on its own: where each kind of dialog opens the first time, and
// the toolkit dialog it shows in each mode, in Italian.
PatientTestCase {
    id: testCase
    name: "FileChooser"
    when: windowShown

    // Toolkit words a dialog left untranslated would show.
    readonly property var englishWords: ["Look in:", "File name:", "Files of type:", "Open",
        "Save", "Cancel", "Choose", "Directory:", "Name", "Size", "Type", "Date Modified",
        "Back", "Forward", "Parent Directory", "Create New Folder", "List View", "Detail View",
        "My Computer"]
    property string realHome: ""
    property string home: ""

    Component {
        id: chooserComponent
        FileChooser {}
    }

    // A home of the test's own, where the user's folders come and go.
    function initTestCase() {
        realHome = fixture.environment("HOME")
        home = decodeURIComponent(fixture.makeFolder("casa").replace("file://", ""))
        fixture.setEnvironment("HOME", home, true)
    }

    function cleanupTestCase() {
        fixture.setEnvironment("HOME", realHome, true)
    }

    function test_firstOpeningStartsInTheKindsFolder_data() {
        return [
            { tag: "songs", kind: "canzoni", folder: "Documents" },
            { tag: "presentations", kind: "presentazioni", folder: "Documents" },
            { tag: "exports", kind: "esportazioni", folder: "Documents" },
            { tag: "media", kind: "media", folder: "Pictures" },
            { tag: "backgrounds", kind: "sfondi", folder: "Videos" },
            { tag: "audio", kind: "audio", folder: "Music" }
        ]
    }

    // The user's folder for the kind; the home folder while that one is missing.
    function test_firstOpeningStartsInTheKindsFolder(row) {
        const chooser = createTemporaryObject(chooserComponent, testCase, { kind: row.kind })
        const folder = "casa/" + row.folder
        fixture.removeFolder(home + "/" + row.folder)
        compare(String(chooser.startFolder(row.kind)), "file://" + home)
        const made = fixture.makeFolder(folder)
        compare(String(chooser.startFolder(row.kind)), made)
        fixture.removeFolder(made)
    }

    function test_eachModeSpeaksItalian_data() {
        return [
            { tag: "one file", mode: FileChooser.OpenFile, button: "Apri" },
            { tag: "several files", mode: FileChooser.OpenFiles, button: "Apri" },
            { tag: "save", mode: FileChooser.SaveFile, button: "Salva" },
            { tag: "folder", mode: FileChooser.Folder, button: "Scegli" }
        ]
    }

    function test_eachModeSpeaksItalian(row) {
        const chooser = createTemporaryObject(chooserComponent, testCase, {
            objectName: "chooser", title: "Titolo di prova", fileMode: row.mode,
            nameFilters: ["Canzoni (*.txt)", "Tutti i file (*)"] })
        chooser.open()
        verify(chooser.visible)
        tryVerify(() => dialogDriver.shown("chooser"))
        compare(dialogDriver.acceptText("chooser"), row.button)
        const texts = dialogDriver.texts("chooser")
        compare(texts[0], "Titolo di prova")
        for (const word of englishWords)
            verify(texts.indexOf(word) < 0, word + " in " + JSON.stringify(texts))
        chooser.close()
        tryVerify(() => !dialogDriver.shown("chooser"))
        compare(chooser.visible, false)
    }
}
