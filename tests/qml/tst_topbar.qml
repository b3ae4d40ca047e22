import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Quorvella

PatientTestCase {
    id: testCase
    name: "TopBar"
    when: windowShown

    Component {
        id: groundComponent
        Window {
            width: 1000
            height: 600
            visible: true
            color: Tema.bg

            property alias bar: bar

            TopBar { id: bar; width: parent.width }
        }
    }

    SignalSpy {
        id: toasts
        target: UiState
        signalName: "toast"
    }

    property var window: null
    property var bar: null
    property var search: null
    property var found: null
    property var list: null

    function initTestCase() {
        Settings.uiTheme = "scuro"
        fixture.setMac(false)
        // "Zefiro A1" to "A8" and "Zefiro B1": one, eight and nine results by title.
        for (let i = 1; i <= 8; ++i)
            verify(Show.createSong("Zefiro A" + i, "Vento leggero") !== "")
        verify(Show.createSong("Zefiro B1", "Vento leggero") !== "")
        window = groundComponent.createObject(testCase)
        verify(window)
        bar = window.bar
        search = findChild(bar, "search")
        found = findChild(bar, "searchResults")
        verify(search && found)
        list = found.contentItem
        waitForRendering(window.contentItem)
    }

    function init() {
        search.text = ""
        search.focus = false
        tryCompare(found, "visible", false)
        if (!Live.outputOn)
            Show.toggleOutput()
        if (Live.logoOn)
            Show.toggleLogo()
        mouseMove(window.contentItem, 900, 560)
        toasts.clear()
    }

    function cleanupTestCase() {
        init()
        window.destroy()
    }

    function type(text) {
        search.forceActiveFocus()
        search.text = text
    }

    function openWith(text, count) {
        type(text)
        compare(search.results.length, count, text)
        tryCompare(found, "opened", true)
    }

    function part(name) {
        const item = findChild(bar, name)
        verify(item, name)
        return item
    }

    function sameColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + ", expected " + expected)
    }

    function test_blankTextGivesNoResults() {
        openWith("zefiro b", 1)
        type("   ")
        compare(search.results, [])
        tryCompare(found, "visible", false)
        type("zefiro x")
        compare(search.results.length, 0)
        verify(!found.visible)
    }

    function test_listHeight_data() {
        return [
            { tag: "one", query: "zefiro b", count: 1, height: 52 },
            { tag: "eight", query: "zefiro a", count: 8, height: 332 },
            { tag: "nine", query: "zefiro", count: 9, height: 360 }
        ]
    }

    function test_listHeight(row) {
        openWith(row.query, row.count)
        compare(found.height, row.height)
        compare(found.width, search.width)
        compare(found.y, search.height + 4)
        // Only from nine results on is there anything to scroll.
        compare(list.contentHeight > list.height, row.count > 8)
        compare(list.currentIndex, 0)
    }

    function test_enterAddsTheFirstResult() {
        const blocks = Show.items.count
        openWith("zefiro a", 8)
        const first = search.results[0]
        const other = findChild(list, "result-3")
        verify(other)
        mouseMove(other, 60, 20)
        keyClick(Qt.Key_Enter)
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "Aggiunto: " + first.titolo)
        compare(Show.items.count, blocks + 1)
        compare(search.text, "")
        compare(search.results, [])
        verify(!search.activeFocus)
        tryCompare(found, "visible", false)
    }

    function test_passageIsAddedByItsQuery() {
        const blocks = Show.items.count
        type("Gv 3,16")
        const passage = search.results[0]
        verify(passage && passage.tipo === "bibbia", JSON.stringify(search.results))
        keyClick(Qt.Key_Return)
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "Aggiunto: " + passage.titolo)
        compare(Show.items.count, blocks + 1)
        compare(search.text, "")
    }

    function test_enterWithoutResultsDoesNothing() {
        const blocks = Show.items.count
        type("zefiro x")
        keyClick(Qt.Key_Return)
        compare(toasts.count, 0)
        compare(Show.items.count, blocks)
        compare(search.text, "zefiro x")
    }

    // The song went from the library between the search and the add.
    function test_refusedAddKeepsTheQuery() {
        const id = Show.createSong("Zefiro C1", "Brezza")
        openWith("zefiro c", 1)
        const shown = search.results
        Show.deleteSong(id)
        keyClick(Qt.Key_Return)
        compare(toasts.count, 0)
        compare(search.text, "zefiro c")
        compare(search.results, shown)
        verify(search.activeFocus)
        verify(found.opened)
    }

    function test_downWaitsForTheOpenList() {
        type("zefiro a")
        keyClick(Qt.Key_Down)
        verify(search.activeFocus)
        verify(!list.activeFocus)
        tryCompare(found, "opened", true)
        keyClick(Qt.Key_Down)
        verify(list.activeFocus)
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
        verify(findChild(findChild(list, "result-1"), "resultHint").visible)
        verify(!findChild(findChild(list, "result-0"), "resultHint").visible)
        const second = search.results[1]
        keyClick(Qt.Key_Return)
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "Aggiunto: " + second.titolo)
        verify(!search.activeFocus && !list.activeFocus)
        tryCompare(found, "visible", false)
    }

    function test_escapeEmptiesAndLeavesTheField() {
        openWith("zefiro", 9)
        keyClick(Qt.Key_Escape)
        compare(search.text, "")
        verify(!search.activeFocus)
        tryCompare(found, "visible", false)
    }

    function test_pressOutsideCloses() {
        openWith("zefiro b", 1)
        mouseClick(search, 200, 20)
        verify(found.visible)
        mouseClick(window.contentItem, 900, 560)
        tryCompare(found, "visible", false)
        // Back in the field the list stays closed, yet Enter still adds the same first result.
        mouseClick(search, 200, 20)
        verify(search.activeFocus)
        // That the list stays closed meanwhile is the check.
        wait(300)
        verify(!found.visible)
        keyClick(Qt.Key_Enter)
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "Aggiunto: Zefiro B1")
    }

    function test_focusSearchSelectsWithoutSearching() {
        type("zefiro")
        const before = search.results
        search.focus = false
        UiState.focusSearch()
        verify(search.activeFocus)
        compare(search.selectedText, "zefiro")
        verify(search.results === before)
        keyClick(Qt.Key_B)
        compare(search.text, "b")
    }

    function test_chipShowsTheWindowsKeys() {
        const chip = part("searchChip")
        compare(chip.children[0].text, "Ctrl+K")
    }

    // Last in the run: undoing everything also takes back the songs made for the others.
    function test_undoFollowsTheCore() {
        const undo = part("undo")
        while (Show.canUndo)
            Show.undo()
        verify(!undo.enabled)
        type("Gv 3,16")
        keyClick(Qt.Key_Enter)
        verify(undo.enabled)
        compare(undo.ToolTip.text, "Annulla: " + Show.undoText)
        compare(Show.undoText, "Aggiungi alla scaletta")
        mouseClick(undo)
        verify(!undo.enabled)
        const redo = part("redo")
        verify(redo.enabled)
        compare(redo.ToolTip.text, "Ripeti: Aggiungi alla scaletta")
    }

    function test_liveSwitch_data() {
        return [
            { tag: "on", on: true, label: "In diretta", end: "(Ctrl+D)" },
            { tag: "off", on: false, label: "Diretta spenta", end: "(Ctrl+D)" }
        ]
    }

    function test_liveSwitch(row) {
        const live = part("liveBtn")
        if (Live.outputOn !== row.on)
            mouseClick(live)
        compare(Live.outputOn, row.on)
        compare(live.on, row.on)
        compare(part("liveLabel").text, row.label)
        sameColor(part("liveLabel").color, row.on ? Tema.onColor : Tema.live, "label")
        sameColor(part("liveDot").color, row.on ? Tema.onColor : Tema.live, "dot")
        compare(live.gradient === live.liveShade, row.on)
        sameColor(live.liveShade.stops[0].color, Qt.lighter(Tema.live, 1.12), "gradient top")
        sameColor(live.border.color, row.on ? Qt.lighter(Tema.live, 1.15) : Tema.live, "border")
        verify(live.ToolTip.text.endsWith(row.end), live.ToolTip.text)
        // The bar's layout rounds to whole pixels.
        fuzzyCompare(live.width, part("liveContent").implicitWidth + 26, 1)
        // The hover tint shows only while the output is off.
        mouseMove(live, live.width / 2, live.height / 2)
        tryVerify(() => live.ToolTip.visible)
        fuzzyCompare(live.color.a, row.on ? 0 : 0.12, 0.005)
    }

    function test_logoButton() {
        const logo = part("logoBtn")
        compare(logo.text, "Logo  F12")
        compare(logo.iconName, "logo")
        verify(logo.outline)
        sameColor(logo.textColor, Tema.live, "off text")
        mouseClick(logo)
        compare(Live.logoOn, true)
        verify(!logo.outline)
        sameColor(logo.tint, Tema.live, "on tint")
        sameColor(logo.textColor, "white", "on text")
        mouseClick(logo)
        compare(Live.logoOn, false)
    }
}
