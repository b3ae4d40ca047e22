import QtQuick
import QtTest
import Quorvella

// The director window's frame: one instance per dialog reached through UiState, the typing flag,
// the side panel's place, the outside-press catcher and the focus-release area.
PatientTestCase {
    id: testCase
    name: "Director"
    when: windowShown

    property var window: null

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: currentChanges; target: Show; signalName: "currentChanged" }

    function init() {
        UiState.panel = ""
        Settings.panelPinned = false
        UiState.dialogs = 0
        window = createTemporaryObject(controlComponent, testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function cleanup() {
        UiState.panel = ""
        Settings.panelPinned = false
    }

    function child(name) {
        const found = findChild(window, name)
        verify(found, name)
        return found
    }

    function closeAll(instance) {
        instance.close()
        tryCompare(UiState, "dialogs", 0)
    }

    function test_windowFrame() {
        compare(window.width, 1440)
        compare(window.height, 900)
        compare(window.title, "Brevano")
        verify(Qt.colorEqual(window.color, Tema.bg))
        // Strip, board and backgrounds bar fill the column below the top bar.
        const strip = child("scalettaStrip")
        const board = child("board")
        const bar = child("backgroundsBar")
        compare(strip.height, 48)
        compare(board.y, strip.y + 48)
        fuzzyCompare(bar.y + bar.height + 14, child("mainArea").height, 0.5)
        compare(bar.height, Math.max(92, Math.min(0.55 * child("mainArea").height,
                                                  Settings.backgroundsBarHeight)))
    }

    // Every request opens its one instance with the same arguments.
    function test_routing_data() {
        return [
            { tag: "openSlideEditor", name: "slideEditor",
              emit: () => UiState.openSlideEditor("L1", "L1/L1-1"),
              check: d => d.itemUid === "L1" && d.key === "L1/L1-1" },
            { tag: "openVideoEditor", name: "videoEditor",
              emit: () => UiState.openVideoEditor("L1", "L1/L1-1"),
              check: d => d.itemUid === "L1" && d.key === "L1/L1-1" },
            { tag: "openTemplateEditor", name: "templateEditor",
              emit: () => UiState.openTemplateEditor("base"), check: d => d.tplId === "base" },
            { tag: "openSongDialog", name: "songDialog",
              emit: () => UiState.openSongDialog("inno"),
              check: d => d.songId === "inno" && d.title === "Modifica canzone" },
            { tag: "openSongDialog new", name: "songDialog",
              emit: () => UiState.openSongDialog(""),
              check: d => d.songId === "" && d.title === "Nuova canzone" },
            { tag: "openScalettaDialog", name: "scalettaDialog",
              emit: () => UiState.openScalettaDialog(1),
              check: d => d.index === 1 && d.name.text === "Pomeriggio" },
            { tag: "openScalettaDialog new", name: "scalettaDialog",
              emit: () => UiState.openScalettaDialog(-1),
              check: d => d.index === -1 && d.title === "Nuova scaletta" },
            { tag: "askText", name: "inputDialog",
              emit: () => UiState.askText("Titolo", "Nome", "proposto", t => {}),
              check: d => d.title === "Titolo" && d.label === "Nome" && d.field.text === "proposto"
                          && typeof d.callback === "function" },
            { tag: "openImport", name: "importDialog", emit: () => UiState.openImport(),
              check: d => d.report === "" },
            { tag: "openSettings", name: "settingsDialog", emit: () => UiState.openSettings(),
              check: d => true },
            { tag: "openTimers", name: "timerDialog", emit: () => UiState.openTimers(),
              check: d => true },
            { tag: "openMessage", name: "messageDialog", emit: () => UiState.openMessage(),
              check: d => true },
            { tag: "openExport", name: "exportDialog",
              emit: () => UiState.openExport(["inno"], "Canzoni scelte", "Convegno"),
              check: d => d.ids.length === 1 && d.what === "Canzoni scelte" && d.header === "Convegno" },
            { tag: "converterMissing", name: "converterDialog",
              emit: () => Show.converterMissing("vecchia.key"), check: d => d.file === "vecchia.key" }
        ]
    }

    function test_routing(row) {
        const instance = child(row.name)
        row.emit()
        tryCompare(instance, "opened", true)
        verify(row.check(instance))
        compare(UiState.dialogs, 1)
        verify(window.typing)
        verify(UiState.typing)
        // The same instance again, not a second one.
        row.emit()
        // That no second one opens meanwhile is the check.
        wait(50)
        compare(UiState.dialogs, 1)
        closeAll(instance)
        verify(!UiState.typing)
    }

    function test_typingFollowsTheCursor() {
        verify(!window.typing)
        const search = child("search")
        search.forceActiveFocus()
        verify(window.typing)
        verify(UiState.typing)
        // A press elsewhere takes the cursor out and still reaches what lies beneath.
        mousePress(child("board"), 100, 100)
        mouseRelease(child("board"), 100, 100)
        verify(!search.activeFocus)
        verify(child("focusSink").activeFocus)
        verify(!window.typing)
        verify(!UiState.typing)
    }

    function test_pressOnAFieldMovesTheCursorThere() {
        const search = child("search")
        focusSinkFirst()
        mouseClick(search, 60, search.height / 2)
        verify(search.activeFocus)
    }

    function focusSinkFirst() {
        child("focusSink").forceActiveFocus()
        verify(!window.typing)
    }

    // A press beside an unpinned panel only closes it: the block chip beneath is not chosen.
    function test_outsidePressClosesAnUnpinnedPanel() {
        Show.selectScaletta(0)
        Show.selectItem("L1")
        UiState.panel = "evento"
        const chip = child("blockChips").itemAtIndex(1)
        compare(chip.key, "C1")
        currentChanges.clear()
        mouseClick(chip, chip.width / 2, chip.height / 2)
        compare(UiState.panel, "")
        compare(Show.currentUid, "L1")
        // Without a panel the same press chooses the block.
        mouseClick(chip, chip.width / 2, chip.height / 2)
        compare(Show.currentUid, "C1")
    }

    function test_pinnedPanelLetsPressesThrough() {
        Show.selectScaletta(0)
        Show.selectItem("L1")
        Settings.panelPinned = true
        UiState.panel = "evento"
        const chip = child("blockChips").itemAtIndex(1)
        compare(chip.key, "C1")
        tryCompare(child("mainArea"), "x", child("rail").width + 340 + 16)
        mouseClick(chip, chip.width / 2, chip.height / 2)
        compare(UiState.panel, "evento")
        compare(Show.currentUid, "C1")
    }

    function test_dockingMovesTheWorkArea() {
        const panel = child("sidePanel")
        const rail = child("rail")
        const top = child("topBar")
        UiState.panel = "media"
        tryCompare(panel, "y", top.height + 4)
        compare(child("mainArea").x, rail.width)
        compare(panel.x, rail.width + 8)
        Settings.panelPinned = true
        verify(window.docked)
        tryCompare(panel, "y", 8)
        tryCompare(child("mainArea"), "x", rail.width + 420 + 16)
        fuzzyCompare(panel.height, window.contentItem.height - 8 - 10, 0.5)
        // Pinned without an open panel: not docked.
        UiState.panel = ""
        verify(!window.docked)
        tryCompare(child("mainArea"), "x", rail.width)
        tryCompare(panel, "y", top.height + 4)
        tryCompare(panel, "visible", false)
    }

    function test_mediaBannerKeepsTheLastFailure() {
        const banner = child("mediaBanner")
        verify(!banner.visible)
        Live.mediaFailed("a.mp4", "file non riproducibile", true)
        Live.mediaFailed("b.mp4", "non è partito in tempo", false)
        verify(banner.visible)
        compare(banner.text, "Video «b.mp4» non riprodotto (non è partito in tempo): in sala restano sfondo e testo.")
        banner.closed()
        verify(!banner.visible)
        Live.mediaFailed("c.jpg", "file non riproducibile", true)
        compare(banner.text, "Sfondo «c.jpg» non riprodotto (file non riproducibile): resta quello di prima.")
    }
}
