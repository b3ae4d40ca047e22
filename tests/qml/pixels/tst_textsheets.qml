import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The prompt, the rundown and song text dialogs over the director window, and the shortcut
// panel, in both themes: pictures to look at.
PatientTestCase {
    id: testCase
    name: "TextSheetsPixels"
    when: windowShown

    property var window: null

    Component {
        id: controlComponent
        Control {}
    }

    // Keeps the logo row lit while the picture is taken.
    Timer {
        id: keepLit
        interval: 100
        repeat: true
        triggeredOnStart: true
        onTriggered: UiState.keyHit("F12")
    }

    function initTestCase() {
        window = controlComponent.createObject(testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
        Show.selectScaletta(0)
    }

    function cleanupTestCase() {
        Settings.uiTheme = "scuro"
        window.destroy()
    }

    function shot(name) {
        const picture = Settle.rest(testCase, window)
        compare(picture.width, 1440)
        compare(picture.height, 900)
        picture.save(fixture.pngPath(name))
        return picture
    }

    function closeAll() {
        for (const name of ["inputDialog", "scalettaDialog", "songDialog"])
            findChild(window, name).close()
        tryCompare(UiState, "dialogs", 0)
    }

    function test_sheets_data() {
        const rows = []
        for (const theme of ["scuro", "chiaro"]) {
            const look = theme === "scuro" ? "dark" : "light"
            rows.push(
                { tag: "prompt-" + look, theme: theme, dialog: "inputDialog",
                  open: () => UiState.askText("Nuova categoria", "Nome", "Natale", t => {}) },
                { tag: "rundown-" + look, theme: theme, dialog: "scalettaDialog",
                  open: () => UiState.openScalettaDialog(2) },
                { tag: "song-new-" + look, theme: theme, dialog: "songDialog",
                  open: () => UiState.openSongDialog("") },
                { tag: "song-edit-" + look, theme: theme, dialog: "songDialog",
                  open: () => UiState.openSongDialog("inno") })
        }
        return rows
    }

    function test_sheets(row) {
        Settings.uiTheme = row.theme
        row.open()
        tryCompare(findChild(window, row.dialog), "opened", true)
        shot(row.tag)
        closeAll()
    }

    function test_shortcuts_data() {
        return [
            { tag: "shortcuts-dark", theme: "scuro" },
            { tag: "shortcuts-light", theme: "chiaro" }
        ]
    }

    function test_shortcuts(row) {
        Settings.uiTheme = row.theme
        UiState.panel = "scorciatoie"
        tryVerify(() => findChild(window, "keyColumn") !== null)
        keepLit.start()
        shot(row.tag)
        const face = findChild(findChild(findChild(window, "keyColumn"), "cap:F12"), "capFace")
        verify(Qt.colorEqual(face.color, Tema.gInk))
        keepLit.stop()
        UiState.panel = ""
    }
}
