import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle
import "slidetext.js" as SlideText

// The director window as the operator sees it, kept as pictures to look at: the frame, a panel
// open, the toast in both looks, the quit sheet and the dialogs.
PatientTestCase {
    id: testCase
    name: "DirectorPixels"
    when: windowShown

    property var window: null

    Component {
        id: controlComponent
        Control {}
    }

    function initTestCase() {
        // One window for the whole file: a temporary one would go after this function.
        window = controlComponent.createObject(testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
        Show.selectScaletta(0)
        // The test library's only template is empty: "Benvenuti" gets one that writes its text.
        Show.saveTemplate("base", SlideText.textTemplate("Base"))
        Show.setItemTemplate("L1", "base")
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function shot(name) {
        const picture = Settle.rest(testCase, window)
        verify(picture.width >= 1440)
        picture.save(fixture.pngPath("director-" + name))
        return picture
    }

    function test_1_frame() {
        const picture = shot("frame")
        // The rail in its own colour.
        verify(Qt.colorEqual(picture.pixel(30, 500), Tema.rail))
    }

    function test_2_panel() {
        UiState.panel = "pubblico"
        shot("panel")
        Settings.panelPinned = true
        shot("panel-docked")
        Settings.panelPinned = false
        UiState.panel = ""
    }

    // The toast leaves after a few seconds of its own; a busy machine's slow frames could let it
    // go before its picture, so it is kept up until taken.
    function toastShot(text, name) {
        UiState.toast(text)
        const toast = findChild(window, "toast")
        for (let i = 0; i < toast.data.length; ++i) {
            if (toast.data[i] instanceof Timer)
                toast.data[i].stop()
        }
        tryVerify(() => toast.opacity === 1 && toast.scale === 1)
        shot(name)
    }

    function test_3_toasts() {
        toastShot("Copiate 2 slide", "toast")
        toastShot("Negli appunti non c'è testo", "toast-warning")
        findChild(window, "toast").opacity = 0
    }

    function test_4_quit() {
        fixture.showText({ "key": "L1/L1-1", "testo": "Benvenuti" })
        window.askQuit()
        tryCompare(findChild(window, "quitDialog"), "opened", true)
        shot("quit")
        findChild(window, "quitDialog").close()
        tryCompare(UiState, "dialogs", 0)
        fixture.clearText()
    }

    function test_5_dialogs_data() {
        return [
            { tag: "message", name: "messageDialog", open: () => UiState.openMessage() },
            { tag: "input", name: "inputDialog",
              open: () => UiState.askText("Nuova categoria", "Nome della categoria", "Natale", t => {}) },
            { tag: "scaletta", name: "scalettaDialog", open: () => UiState.openScalettaDialog(0) },
            { tag: "song", name: "songDialog", open: () => UiState.openSongDialog("inno") },
            { tag: "converter", name: "converterDialog", open: () => Show.converterMissing("vecchia.key") },
            { tag: "timers", name: "timerDialog", open: () => UiState.openTimers() },
            { tag: "settings", name: "settingsDialog", open: () => UiState.openSettings() },
            { tag: "slideEditor", name: "slideEditor", open: () => UiState.openSlideEditor("L1", "L1/L1-1") }
        ]
    }

    function test_5_dialogs(row) {
        row.open()
        const dialog = findChild(window, row.name)
        tryCompare(dialog, "opened", true)
        const picture = shot("dialog-" + row.tag)
        if (row.tag === "slideEditor") {
            // The slide's text is drawn on the canvas and in its miniature, not only in the field.
            verify(SlideText.whitePoints(picture, findChild(dialog.canvas, "frame")) > 40)
            verify(SlideText.whitePoints(picture, findChild(dialog.contentItem, "stripThumb")) > 3)
        }
        dialog.close()
        tryCompare(UiState, "dialogs", 0)
    }
}
