import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The Bible panel in the director window's side panel, with the real core and its built-in
// Bibles (Riveduta current): typed references, pasting, and the book › chapter › verse browser.
PatientTestCase {
    id: testCase
    name: "PanelBibbia"
    when: windowShown

    property var window: null

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: toasts; target: UiState; signalName: "toast" }
    SignalSpy { id: messages; target: Show; signalName: "message" }

    function doc() {
        return findChild(findChild(window, "sidePanel"), "panelBody").item
    }

    function part(name) {
        const found = findChild(doc(), name)
        verify(found, name)
        return found
    }

    function bookNamed(nome) {
        const row = doc().books.find(b => b.nome === nome)
        verify(row, nome)
        return row
    }

    function clickBook(nome) {
        const name = "book_" + bookNamed(nome).osis
        // The book list is made over the panel's first frames.
        tryVerify(() => part("booksLoader").status === Loader.Ready
                  && findChild(part("bookList"), name) !== null, 20000, nome)
        const button = findChild(part("bookList"), name)
        // Both sections placed: a section that arrives later moves the other one.
        waitForItemPolished(part("booksLoader").item)
        waitForItemPolished(button.parent.parent)
        waitForItemPolished(button.parent)
        const flick = part("bookList")
        // Scrolled until the button stands whole in the list's view and the list has stopped
        // moving: on a busy machine the list and the panel around it may still change after the
        // first scroll, and a click beside the button opens nothing. Clicked at once after that.
        const inView = () => {
            const at = button.mapToItem(flick, 0, 0)
            return at.y >= 0 && at.y + button.height <= flick.height
        }
        const placed = () => [flick.height, flick.contentY, flick.contentHeight,
                              button.mapToItem(flick, 0, 0).y].join(" ")
        let before = ""
        tryVerify(() => {
            if (!inView())
                flick.contentY = Math.max(0, Math.min(button.mapToItem(flick.contentItem, 0, 0).y
                                                      - 40, flick.contentHeight - flick.height))
            const now = placed()
            const still = inView() && now === before
            before = now
            return still
        }, 20000, nome + " in view")
        mouseClick(button)
    }

    function clickVerse(n, shift) {
        const list = part("verseList")
        // The hint and the add button below take their room at the column's next polish.
        waitForItemPolished(doc())
        list.positionViewAtIndex(n - 1, ListView.Contain)
        tryVerify(() => findChild(list, "verse_" + n) !== null)
        const row = findChild(list, "verse_" + n)
        waitForItemPolished(list)
        mouseClick(row, 60, 8, Qt.LeftButton, shift ? Qt.ShiftModifier : Qt.NoModifier)
    }

    function type(text) {
        const field = part("passage")
        field.forceActiveFocus()
        field.text = text
        field.accepted()
    }

    function initTestCase() {
        Show.bibleId = "riveduta"
        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function openPanel() {
        UiState.panel = "bibbia"
        const panel = findChild(window, "sidePanel")
        tryVerify(() => doc() !== null, 60000)
        waitForRest(panel)
    }

    function init() {
        UiState.dialogs = 0
        openPanel()
        toasts.clear()
        messages.clear()
    }

    function cleanup() {
        Show.bibleId = "riveduta"
        UiState.panel = ""
        tryVerify(() => doc() === null, 60000)
        while (Show.canUndo)
            Show.undo()
        Show.selectScaletta(0)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_typedReference() {
        Show.selectItem("L1")
        type("Giovanni 3,16-18")
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "Aggiunto: Giovanni 3,16-18")
        compare(part("passage").text, "")
        compare(Show.items.get(1).tipo, "bibbia")
        compare(Show.currentUid, Show.items.get(1).key)
    }

    function test_refusedReference_data() {
        return [
            { tag: "verse past the end", text: "Gv 3,40", message: "Giovanni 3 ha 36 versetti" },
            { tag: "unknown book", text: "Xyz 3", message: "Non conosco il libro \"Xyz\"" },
            { tag: "very long", text: "Gv " + "1".repeat(10000), message: "" }
        ]
    }

    function test_refusedReference(data) {
        const before = Show.items.count
        type(data.text)
        compare(toasts.count, 0)
        compare(part("passage").text, data.text)
        compare(Show.items.count, before)
        verify(messages.count >= 1)
        if (data.message)
            compare(messages.signalArguments[0][0], data.message)
    }

    function test_blanksCallNothing() {
        const before = Show.items.count
        type("   ")
        compare(messages.count, 0)
        compare(toasts.count, 0)
        compare(Show.items.count, before)
    }

    function test_escapeClosesThePanel() {
        part("passage").forceActiveFocus()
        tryCompare(UiState, "searchFocused", true)
        part("passage").text = "Gv 3"
        fixture.keyClick(window, Qt.Key_Escape, Qt.NoModifier)
        compare(UiState.panel, "")
    }

    function test_blankClipboard() {
        fixture.setClipboardText("  \n ")
        const before = Show.items.count
        mouseClick(part("pastePassage"))
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "Negli appunti non c'è testo")
        compare(messages.count, 0)
        compare(Show.items.count, before)
    }

    function test_pastedPassage() {
        fixture.setClipboardText("16 Perché Dio ha tanto amato il mondo.\n17 Infatti Dio non ha mandato")
        const before = Show.items.count
        mouseClick(part("pastePassage"))
        compare(toasts.count, 0)
        compare(Show.items.count, before + 1)
        compare(part("clipboardReader").text, "")
    }

    function test_oneChapterBook() {
        clickBook("Giuda")
        tryCompare(doc(), "chapter", 1)
        compare(doc().verses.length, 25)
        compare(part("crumbBook").text, "Giuda")
        compare(part("crumbChapter").text, "1")
        verify(part("verseList").visible)
        mouseClick(part("crumbBook"))
        compare(doc().chapter, 0)
        tryCompare(part("chapterGrid"), "count", 1)
    }

    function test_psalms() {
        clickBook("Salmi")
        const grid = part("chapterGrid")
        tryCompare(grid, "count", 150)
        compare(grid.cellWidth, grid.width / 7)
        compare(grid.cellHeight, 40)
        const second = findChild(grid, "chapter_8")
        verify(second)
        compare(second.parent.y, 40, "the eighth starts the second row")
    }

    function test_verseChoice() {
        clickBook("Giovanni")
        mouseClick(findChild(part("chapterGrid"), "chapter_3"))
        compare(doc().verses.length, 36)
        compare(part("addQuery").text, "Aggiungi Giovanni 3")
        compare(part("hint").text, "Clic sul primo versetto, oppure aggiungi il capitolo intero")
        const steps = [[16, false, "Giovanni 3,16"], [18, true, "Giovanni 3,16-18"],
                       [12, true, "Giovanni 3,12-16"], [5, false, "Giovanni 3,5"]]
        for (const [n, shift, query] of steps) {
            clickVerse(n, shift)
            compare(part("addQuery").text, "Aggiungi " + query)
        }
        compare(part("hint").text, "Shift-clic su un altro versetto per scegliere fino a lì")
        verify(findChild(part("verseList"), "verse_5").chosen)

        mouseClick(part("addQuery"))
        compare(toasts.signalArguments[0][0], "Aggiunto: Giovanni 3,5")
        compare(doc().from, 5, "the choice stays after adding")
    }

    function test_shiftWithoutChoice() {
        clickBook("Giovanni")
        mouseClick(findChild(part("chapterGrid"), "chapter_3"))
        clickVerse(7, true)
        compare(doc().query, "Giovanni 3,7")
    }

    // Any choice in the combo, the current one too, goes back to the book list.
    function test_versionChoice() {
        clickBook("Giovanni")
        const combo = part("version")
        const english = Show.bibles.findIndex(b => b.id === "web")
        verify(english >= 0)
        combo.activated(combo.currentIndex)
        compare(doc().book, null)
        compare(Show.bibleId, "riveduta")
        combo.activated(english)
        compare(Show.bibleId, "web")
        compare(combo.currentIndex, english)
        verify(part("bookList").visible)
        clickBook("John")
        mouseClick(findChild(part("chapterGrid"), "chapter_3"))
        clickVerse(16, false)
        clickVerse(18, true)
        compare(doc().query, "John 3,16-18")
    }

    function test_reopenStartsAtTheBooks() {
        Show.bibleId = "web"
        clickBook("John")
        part("passage").text = "Jn 3"
        UiState.panel = ""
        tryVerify(() => doc() === null, 60000)
        openPanel()
        compare(doc().book, null)
        compare(part("passage").text, "")
        compare(Show.bibleId, "web")
        compare(part("version").currentText, Show.bibles.find(b => b.id === "web").nome)
    }
}
