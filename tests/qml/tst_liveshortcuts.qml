import QtQuick
import QtTest
import Quorvella

// The live keys of the director window and the copy and paste of slides through the system
// clipboard.
PatientTestCase {
    id: testCase
    name: "LiveShortcuts"
    when: windowShown

    property var window: null

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: hints; target: UiState; signalName: "keyHit" }
    SignalSpy { id: texts; target: Live; signalName: "textChanged" }
    SignalSpy { id: messages; target: Show; signalName: "message" }
    SignalSpy { id: searches; target: UiState; signalName: "focusSearch" }

    function initTestCase() {
        // A text slide and a video slide in the free block "L1".
        fixture.addFreeSlide(0, "L1", "v1", "video", "", "media/clip.mp4")
        fixture.addFreeSlide(0, "L1", "p1", "immagine", "", "media/foto.png")
    }

    function init() {
        UiState.panel = ""
        UiState.dialogs = 0
        UiState.perRow = 3
        UiState.selectedSlides = []
        Show.selectScaletta(0)
        Show.selectItem("L1")
        if (!Live.outputOn)
            Show.toggleOutput()
        window = createTemporaryObject(controlComponent, testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
        findChild(window, "focusSink").forceActiveFocus()
        hints.clear()
        texts.clear()
        messages.clear()
        searches.clear()
    }

    function key(k, modifiers) {
        fixture.keyClick(window, k, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function lastHint() {
        return hints.count > 0 ? hints.signalArguments[hints.count - 1][0] : ""
    }

    function test_singleKeys_data() {
        return [
            { tag: "Right", key: Qt.Key_Right, hint: "→" },
            { tag: "Space", key: Qt.Key_Space, hint: "→" },
            { tag: "Left", key: Qt.Key_Left, hint: "←" },
            { tag: "PgUp", key: Qt.Key_PageUp, hint: "PgUp" },
            { tag: "PgDown", key: Qt.Key_PageDown, hint: "PgDn" },
            { tag: "B", key: Qt.Key_B, hint: "B" },
            { tag: "L", key: Qt.Key_L, hint: "F12" },
            { tag: "Esc", key: Qt.Key_Escape, hint: "Esc" }
        ]
    }

    // Single keys act only while the operator is not writing.
    function test_singleKeys(row) {
        key(row.key)
        compare(lastHint(), row.hint)
        if (row.key === Qt.Key_L)
            Show.toggleLogo()
        hints.clear()
        findChild(window, "search").forceActiveFocus()
        verify(window.typing)
        key(row.key)
        compare(hints.count, 0)
        findChild(window, "search").text = ""
    }

    function test_rightAndSpaceAdvanceOnlyOutsideTheSearchField() {
        const search = findChild(window, "search")
        search.forceActiveFocus()
        key(Qt.Key_Right)
        key(Qt.Key_Space)
        compare(texts.count, 0)
        compare(search.text, " ")
        search.text = ""
        // A press on a slide takes it on air and gives the keys back to the show.
        waitForRendering(window.contentItem)
        const thumb = findChild(findChild(window, "grid").itemAtIndex(0), "slideThumb")
        mouseClick(thumb)
        verify(!window.typing)
        compare(Live.text.key, "L1/L1-1")
        key(Qt.Key_Right)
        compare(Live.text.key, "L1/v1")
        key(Qt.Key_Space)
        compare(Live.text.key, "L1/p1")
    }

    function test_keysThatAlsoWorkWhileTyping_data() {
        return [
            { tag: "F12", key: Qt.Key_F12, modifiers: Qt.NoModifier, hint: "F12" },
            { tag: "Ctrl+D", key: Qt.Key_D, modifiers: Qt.ControlModifier, hint: "⌘D" }
        ]
    }

    function test_keysThatAlsoWorkWhileTyping(row) {
        findChild(window, "search").forceActiveFocus()
        const logo = Live.logoOn
        const output = Live.outputOn
        key(row.key, row.modifiers)
        compare(lastHint(), row.hint)
        if (row.key === Qt.Key_F12) {
            compare(Live.logoOn, !logo)
            Show.toggleLogo()
        } else {
            compare(Live.outputOn, !output)
            Show.toggleOutput()
        }
    }

    function test_findKeysFocusTheSearch_data() {
        return [ { tag: "Ctrl+K", key: Qt.Key_K }, { tag: "Find", key: Qt.Key_F } ]
    }

    function test_findKeysFocusTheSearch(row) {
        findChild(window, "search").forceActiveFocus()
        key(row.key, Qt.ControlModifier)
        compare(searches.count, 1)
    }

    // With a panel open Escape closes it and sends no hint; the next one blanks the text.
    function test_escapeHasTwoMeanings() {
        key(Qt.Key_Right)
        verify(Live.textOn)
        hints.clear()
        UiState.panel = "evento"
        key(Qt.Key_Escape)
        compare(UiState.panel, "")
        compare(hints.count, 0)
        verify(Live.textOn)
        key(Qt.Key_Escape)
        verify(!Live.textOn)
        compare(lastHint(), "Esc")
    }

    function test_ctrlDAndEscapeAreOffWhileASheetIsOpen() {
        UiState.openMessage()
        const dialog = findChild(window, "messageDialog")
        tryCompare(dialog, "opened", true)
        const output = Live.outputOn
        key(Qt.Key_D, Qt.ControlModifier)
        compare(Live.outputOn, output)
        compare(hints.count, 0)
        // Escape is the sheet's own.
        key(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(hints.count, 0)
        tryCompare(UiState, "dialogs", 0)
    }

    function test_zoomStaysBetweenTwoAndEight_data() {
        return [
            { tag: "in from 3", start: 3, key: Qt.Key_Plus, result: 2 },
            { tag: "in at 2", start: 2, key: Qt.Key_Plus, result: 2 },
            { tag: "out from 3", start: 3, key: Qt.Key_Minus, result: 4 },
            { tag: "out at 8", start: 8, key: Qt.Key_Minus, result: 8 }
        ]
    }

    function test_zoomStaysBetweenTwoAndEight(row) {
        UiState.perRow = row.start
        findChild(window, "search").forceActiveFocus()
        key(row.key, Qt.ControlModifier)
        compare(UiState.perRow, row.result)
    }

    function test_undoAndRedoKeys_data() {
        return [
            { tag: "Ctrl+Shift+Z", key: Qt.Key_Z, modifiers: Qt.ControlModifier | Qt.ShiftModifier },
            { tag: "Ctrl+Y", key: Qt.Key_Y, modifiers: Qt.ControlModifier }
        ]
    }

    function test_undoAndRedoKeys(row) {
        Show.renameItem("L1", "Rinominato")
        verify(Show.canUndo)
        messages.clear()
        key(Qt.Key_Z, Qt.ControlModifier)
        compare(messages.signalArguments[0][0].indexOf("Annullato:"), 0)
        key(row.key, row.modifiers)
        compare(messages.count, 2)
        compare(messages.signalArguments[1][0].indexOf("Ripetuto:"), 0)
        key(Qt.Key_Z, Qt.ControlModifier)
    }

    function test_copyWithNothingChosenDoesNothing() {
        fixture.setClipboardText("altrove")
        key(Qt.Key_C, Qt.ControlModifier)
        compare(messages.count, 0)
        compare(fixture.clipboardText(), "altrove")
        compare(window.copiedText, "")
    }

    function test_copyPutsTheSlidesTextOnTheClipboard_data() {
        return [
            { tag: "text and video", keys: ["L1/v1", "L1/L1-1"],
              text: "Brevano · 2\nBenvenuti\n\n[video]" },
            { tag: "picture", keys: ["L1/p1"], text: "Brevano · 1\n[immagine]" }
        ]
    }

    function test_copyPutsTheSlidesTextOnTheClipboard(row) {
        UiState.selectedSlides = row.keys
        key(Qt.Key_C, Qt.ControlModifier)
        compare(fixture.clipboardText(), row.text)
        compare(window.copiedText, row.text)
        compare(messages.signalArguments[0][0], "Copiate " + row.keys.length + " slide")
        verify(Show.canPaste)
    }

    // The kept copy comes back as slides, after the slide chosen last.
    function test_pasteOfTheKeptCopyPastesSlides() {
        UiState.selectedSlides = ["L1/L1-1"]
        UiState.copySelection()
        const before = Show.slides.count
        UiState.selectedSlides = ["L1/L1-1", "L1/v1"]
        key(Qt.Key_V, Qt.ControlModifier)
        compare(messages.signalArguments[1][0], "Incollate 1 slide")
        compare(Show.slides.count, before + 1)
        compare(Show.slides.get(2).testo, "Benvenuti")
        Show.undo()
    }

    // Anything but the kept copy goes to the passage reader.
    function test_otherTextIsReadAsAPassage_data() {
        return [
            { tag: "text of another program", text: "16 Poiché Dio ha tanto amato il mondo",
              message: "Passo incollato: Passo incollato" },
            { tag: "a reference alone", text: "Gv 3,16", message: "Non trovo versetti nel testo incollato" },
            { tag: "nothing", text: "", message: "Negli appunti non c'è testo" }
        ]
    }

    function test_otherTextIsReadAsAPassage(row) {
        UiState.selectedSlides = ["L1/L1-1"]
        key(Qt.Key_C, Qt.ControlModifier)
        fixture.setClipboardText(row.text)
        const blocks = Show.items.count
        const slides = Show.slides.count
        key(Qt.Key_V, Qt.ControlModifier)
        compare(messages.signalArguments[1][0], row.message)
        if (Show.items.count > blocks)
            Show.undo()
        compare(Show.items.count, blocks)
        Show.selectItem("L1")
        compare(Show.slides.count, slides)
    }

    // A duplicate on the board replaces the core's clipboard: the kept text no longer names it.
    function test_noSlidesPastedAfterABoardDuplicate() {
        UiState.selectedSlides = ["L1/L1-1"]
        key(Qt.Key_C, Qt.ControlModifier)
        const copied = fixture.clipboardText()
        Show.copySlides("L1", ["L1/v1"])
        compare(window.copiedText, "")
        // The duplicate leaves the system clipboard alone.
        compare(fixture.clipboardText(), copied)
        const slides = Show.slides.count
        const blocks = Show.items.count
        messages.clear()
        key(Qt.Key_V, Qt.ControlModifier)
        compare(messages.signalArguments[0][0], "Passo incollato: Passo incollato")
        compare(Show.items.count, blocks + 1)
        Show.undo()
        Show.selectItem("L1")
        compare(Show.slides.count, slides)
    }
}
