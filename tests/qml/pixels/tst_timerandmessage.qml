import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The timer and message dialogs over the director window, in both looks, kept as pictures to
// look at: the new library's timers plus an added one, and recent messages with a long one.
PatientTestCase {
    id: testCase
    name: "TimerAndMessagePixels"
    when: windowShown

    property var window: null

    Component {
        id: controlComponent
        Control {}
    }

    function initTestCase() {
        window = controlComponent.createObject(testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function cleanupTestCase() {
        Settings.uiTheme = "scuro"
        window.destroy()
    }

    function shot(name) {
        const picture = Settle.rest(testCase, window)
        verify(picture.width >= 1440)
        picture.save(fixture.pngPath(name))
        return picture
    }

    function themes_data() {
        return [
            { tag: "scuro", theme: "scuro" },
            { tag: "chiaro", theme: "chiaro" }
        ]
    }

    function test_1_timers_data() {
        return themes_data()
    }

    function test_1_timers(row) {
        Settings.uiTheme = row.theme
        UiState.openTimers()
        const dialog = findChild(window, "timerDialog")
        tryCompare(dialog, "opened", true)
        if (Timers.list.length === 3)
            mouseClick(findChild(dialog.contentItem, "addDuration"))
        compare(Timers.list.map(t => t.nome), ["Inizio", "Predicazione", "Cronometro", "Timer"])
        const marker = findChild(findChild(dialog.contentItem, "timerRow0"), "marker")
        const picture = shot("timers-" + row.tag)
        const centre = marker.mapToItem(null, 9, 9)
        verify(Qt.colorEqual(picture.pixel(centre.x, centre.y), Tema.sel),
               "" + picture.pixel(centre.x, centre.y))
        dialog.close()
        tryCompare(UiState, "dialogs", 0)
    }

    function test_2_message_data() {
        return themes_data()
    }

    function test_2_message(row) {
        Settings.uiTheme = row.theme
        Settings.recentMessages = []
        Settings.rememberMessage("Auto AB 123 CD: luci accese")
        Settings.rememberMessage("Avviso dal telefono: " + "la macchina in doppia fila va spostata subito, ".repeat(230).slice(0, 9978) + ".")
        Settings.rememberMessage("5 minuti")
        compare(Settings.recentMessages[1].length, 10000)
        UiState.openMessage()
        const dialog = findChild(window, "messageDialog")
        tryCompare(dialog, "opened", true)
        shot("message-" + row.tag)
        dialog.close()
        tryCompare(UiState, "dialogs", 0)
    }
}
