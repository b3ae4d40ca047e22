import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtTest
import Quorvella

// The dialog that adds files, as the toolkit draws it inside the director window.
TestCase {
    id: testCase
    name: "FileChooser"
    when: windowShown

    Component {
        id: windowComponent
        ApplicationWindow {
            property alias chooser: chooser
            width: 900
            height: 700
            visible: true
            color: Tema.bg
            palette {
                window: Tema.panel
                base: Tema.field
                text: Tema.ink
                button: Tema.hi
                buttonText: Tema.ink
                windowText: Tema.ink
            }
            FileChooser {
                id: chooser
                startIn: "video"
                nameFilters: ["Video (*.mp4 *.mov)"]
            }
        }
    }

    function cleanup() {
        Settings.uiTheme = "scuro"
    }

    function test_startsInTheKindsFolderAndTakesSeveralFiles() {
        const window = createTemporaryObject(windowComponent, testCase)
        compare(window.chooser.fileMode, FileDialog.OpenFiles)
        compare(window.chooser.currentFolder, UiPlatform.startFolder("video"))
        window.chooser.startIn = "immagini"
        compare(window.chooser.currentFolder, UiPlatform.startFolder("immagini"))
        verify(String(UiPlatform.startFolder("video")).startsWith("file:///"))
    }

    function test_pathBarAndFilterFitTheProgram_data() {
        return [ { tag: "dark", theme: "scuro" }, { tag: "light", theme: "chiaro" } ]
    }

    // The toolkit leaves the path bar white, with the theme's text on it, and says "Filter".
    function test_pathBarAndFilterFitTheProgram(row) {
        Settings.uiTheme = row.theme
        const window = createTemporaryObject(windowComponent, testCase)
        const chooser = window.chooser
        chooser.open()
        tryVerify(() => chooser.pathBar !== null && chooser.filterLabel !== null)
        verify(Qt.colorEqual(chooser.pathBar.background.color, Tema.field),
               "path bar " + chooser.pathBar.background.color)
        compare(chooser.filterLabel.text, "Filtro")
        chooser.close()
        tryCompare(chooser, "visible", false)
    }

    // Saving shows the toolkit's "File name" row: it speaks Italian too, and the dialog opens in
    // the user's Documents folder.
    function test_saveDialogNamesItsFileInItalian() {
        const window = createTemporaryObject(windowComponent, testCase)
        const chooser = window.chooser
        chooser.startIn = "documenti"
        chooser.fileMode = FileDialog.SaveFile
        compare(chooser.currentFolder, UiPlatform.startFolder("documenti"))
        chooser.open()
        tryVerify(() => chooser.fileNameLabel !== null && chooser.filterLabel !== null)
        compare(chooser.fileNameLabel.text, "Nome del file")
        verify(chooser.fileNameLabel.visible)
        compare(chooser.filterLabel.text, "Filtro")
        chooser.close()
        tryCompare(chooser, "visible", false)
    }
}
