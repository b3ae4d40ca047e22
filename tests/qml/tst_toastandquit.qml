import QtQuick
import QtTest
import Quorvella

// The one toast of the director window, and closing it, which ends every output, only after the
// operator confirms.
PatientTestCase {
    id: testCase
    name: "ToastAndQuit"
    when: windowShown

    property var window: null
    property var toast: null

    Component {
        id: controlComponent
        Control {}
    }

    function initTestCase() {
        fixture.addFreeSlide(0, "L1", "p1", "immagine", "", "media/foto.png")
    }

    function init() {
        UiState.dialogs = 0
        fixture.useLanguage("it")
        if (!Live.outputOn)
            Show.toggleOutput()
        if (Live.logoOn)
            fixture.toggleLogo()
        fixture.clearText()
        Show.clearBackground()
        window = createTemporaryObject(controlComponent, testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
        toast = findChild(window, "toast")
    }

    function cleanup() {
        fixture.unguardQuit()
        fixture.useLanguage("it")
    }

    function test_warningOrConfirmation_data() {
        return [
            { tag: "empty clipboard", send: t => UiState.toast(t), text: "Negli appunti non c'è testo", warn: true },
            { tag: "track not found", send: t => Audio.message(t), text: "Brano non trovato: x", warn: true },
            { tag: "copied", send: t => Show.copySlides("L1", ["L1/L1-1", "L1/p1"]), text: "Copiate 2 slide", warn: false },
            { tag: "tracks added", send: t => Audio.message(t), text: "Aggiunti 3 brani", warn: false },
            { tag: "error inside", send: t => UiState.toast(t), text: "Video con errore", warn: true }
        ]
    }

    function test_warningOrConfirmation(row) {
        row.send(row.text)
        compare(toast.warn, row.warn)
        compare(findChild(window, "toastText").text, row.text)
        compare(findChild(window, "toastIcon").name, row.warn ? "avviso" : "spunta")
        verify(Qt.colorEqual(findChild(window, "toastDisc").color, row.warn ? Tema.warn : "#FFFFFF"))
        tryCompare(toast, "opacity", 1)
        verify(toast.visible)
    }

    // The core marks its failures, so the words of the language do not matter.
    function test_refusedPasteIsAWarningInEveryLanguage_data() {
        return [ { tag: "it", language: "it" }, { tag: "en", language: "en" }, { tag: "de", language: "de" } ]
    }

    function test_refusedPasteIsAWarningInEveryLanguage(row) {
        verify(fixture.useLanguage(row.language))
        Show.selectScaletta(0)
        Show.copySlides("L1", ["L1/p1"])
        compare(toast.warn, false)
        Show.pasteSlides("C1", "")
        const text = findChild(window, "toastText").text
        if (row.language !== "it")
            verify(!window.looksLikeWarning(text), text)
        compare(toast.warn, true)
    }

    // A new message replaces the one on view and gets its full time.
    function test_secondMessageStaysItsFullTime() {
        UiState.toast("Primo")
        // Part of the first message's time gone is what is tested.
        wait(1000)
        UiState.toast("Secondo")
        const shown = Date.now()
        wait(2300)
        // Past the first message's time; checked only while the second's 2.8 s are not over,
        // which a busy machine's late return from the wait can pass.
        if (Date.now() - shown < 2700)
            compare(toast.opacity, 1)
        compare(findChild(window, "toastText").text, "Secondo")
        tryCompare(toast, "visible", false, 60000)
    }

    function test_updateNoticeOnlyWhileTheOutputIsOff() {
        Aggiornamenti.found("9.9")
        // That no toast shows meanwhile is the check.
        wait(50)
        verify(!toast.visible)
        Show.toggleOutput()
        Aggiornamenti.found("9.9")
        compare(findChild(window, "toastText").text, "È disponibile Brevano 9.9 (Impostazioni)")
        verify(!toast.warn)
        Show.toggleOutput()
    }

    // Its sentence on one line: no word left alone on a second one.
    function test_quitSentenceOnOneLine() {
        window.close()
        const sheet = findChild(window, "quitDialog")
        tryCompare(sheet, "opened", true)
        compare(findChild(sheet.contentItem, "quitText").lineCount, 1)
        sheet.close()
        tryCompare(UiState, "dialogs", 0)
    }

    function test_closeTwiceOpensOneSheetWithCancelFocused() {
        window.close()
        window.close()
        const sheet = findChild(window, "quitDialog")
        tryCompare(sheet, "opened", true)
        compare(UiState.dialogs, 1)
        verify(findChild(window, "cancelQuit").activeFocus)
        verify(window.visible)
        verify(!window.quitConfirmed)
        // Cancelling only closes the sheet; a later close asks again.
        fixture.keyClick(window, Qt.Key_Space, Qt.NoModifier)
        tryCompare(sheet, "visible", false)
        tryCompare(UiState, "dialogs", 0)
        verify(window.visible)
        window.close()
        tryCompare(sheet, "opened", true)
        sheet.close()
        tryCompare(UiState, "dialogs", 0)
    }

    function test_warningLineOnlyWhileTheAudienceSeesSomething_data() {
        return [
            { tag: "nothing on air", output: true, text: false, logo: false, shown: false },
            { tag: "text on air", output: true, text: true, logo: false, shown: true },
            { tag: "logo on", output: true, text: false, logo: true, shown: true },
            { tag: "output off", output: false, text: true, logo: false, shown: false }
        ]
    }

    function test_warningLineOnlyWhileTheAudienceSeesSomething(row) {
        if (row.text)
            fixture.showText({ "key": "L1/L1-1", "testo": "Benvenuti" })
        if (row.logo)
            fixture.toggleLogo()
        if (!row.output)
            Show.toggleOutput()
        window.askQuit()
        const sheet = findChild(window, "quitDialog")
        tryCompare(sheet, "opened", true)
        compare(findChild(window, "quitWarning").visible, row.shown)
        sheet.close()
        tryCompare(UiState, "dialogs", 0)
        if (!row.output)
            Show.toggleOutput()
    }

    // The shell's guard holds a quit request back and asks instead.
    function test_unconfirmedQuitOnlyOpensTheSheet() {
        fixture.guardQuit(window)
        fixture.sendQuit()
        fixture.sendQuit()
        const sheet = findChild(window, "quitDialog")
        tryCompare(sheet, "opened", true)
        // That the second request opens nothing more meanwhile is the check.
        wait(50)
        compare(UiState.dialogs, 1)
        verify(!window.quitConfirmed)
        verify(window.visible)
        sheet.close()
        tryCompare(UiState, "dialogs", 0)
    }
}
