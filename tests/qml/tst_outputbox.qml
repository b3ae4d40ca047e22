import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import Quorvella

// The screen chooser of the output panels on two connected screens, "HDMI-1" (primary) and
// "HDMI-2" to its right (the test's environment sets them), writing the real settings that the
// output manager follows. The offscreen platform keeps one screen per name, so twins are checked
// on the labels alone.
PatientTestCase {
    id: testCase
    name: "OutputBox"
    when: windowShown

    Window {
        id: ground
        width: 480
        height: 520
        visible: true

        ColumnLayout {
            id: column
            width: 440
            x: 20
            y: 20
        }
    }

    Component {
        id: boxComponent
        OutputBox {}
    }

    SignalSpy {
        id: screensSpy
        target: Settings
        signalName: "screensChanged"
    }

    function make(kind) {
        const box = createTemporaryObject(boxComponent, column, { "kind": kind })
        verify(box)
        waitForRendering(box)
        return box
    }

    function setting(kind) {
        return kind === "palco" ? Settings.outputStage
             : kind === "regia" ? Settings.outputRegia : Settings.outputPublic
    }

    function store(kind, value) {
        if (kind === "palco")
            Settings.outputStage = value
        else if (kind === "regia")
            Settings.outputRegia = value
        else
            Settings.outputPublic = value
    }

    function screenId(i) {
        return Settings.screens[i].id
    }

    // As the operator does it: opens the list and clicks the entry.
    function choose(box, index) {
        mouseClick(box)
        tryVerify(() => box.popup.opened)
        const row = box.popup.contentItem.itemAtIndex(index)
        verify(row, "entry " + index)
        mouseClick(row)
        tryVerify(() => !box.popup.visible)
    }

    function init() {
        Settings.outputPublic = "auto"
        Settings.outputStage = "spenta"
        Settings.outputRegia = "spenta"
    }

    function cleanup() {
        fixture.dropOutputs()
        init()
    }

    function test_screensOfTheRun() {
        const screens = Settings.screens
        compare(screens.length, 2)
        compare(screens[0].nome, "HDMI-1")
        compare(screens[0].principale, true)
        compare(screens[1].posizione, "1920,0")
    }

    // Two screens of the same name tell themselves apart by their corner; others do not.
    function test_screenLabels_data() {
        const screen = (name, corner, twin, primary) => ({
            "nome": name, "posizione": corner, "doppio": twin, "principale": primary,
            "larghezza": 1920, "altezza": 1080, "hz": 60, "proporzioni": "16:9", "scala": 1 })
        return [
            { tag: "primary twin", screen: screen("HDMI", "0,0", true, true),
              label: "HDMI (0,0) · 1920×1080 · principale" },
            { tag: "other twin", screen: screen("HDMI", "1920,0", true, false),
              label: "HDMI (1920,0) · 1920×1080" },
            { tag: "single", screen: screen("DP-1", "-1280,0", false, false),
              label: "DP-1 · 1920×1080" }
        ]
    }

    function test_screenLabels(data) {
        compare(make("pubblico").screenLabel(data.screen), data.label)
    }

    function test_entries_data() {
        const screens = ["HDMI-1 · 1920×1080 · principale", "HDMI-2 · 1920×1080"]
        return [
            { tag: "pubblico", kind: "pubblico", stage: false,
              labels: ["Automatico (secondo schermo)", "Finestra (per provare)"].concat(screens),
              first: "auto", never: "spenta" },
            { tag: "palco", kind: "palco", stage: true,
              labels: ["Spenta", "Finestra (per provare)"].concat(screens),
              first: "spenta", never: "auto" },
            { tag: "regia", kind: "regia", stage: true,
              labels: ["Spenta", "Finestra (per provare)"].concat(screens),
              first: "spenta", never: "auto" }
        ]
    }

    function test_entries(data) {
        const box = make(data.kind)
        compare(box.stage, data.stage)
        compare(box.model, data.labels)
        compare(box.count, 4)
        compare(box.values, [data.first, "finestra", screenId(0), screenId(1)])
        compare(box.values.indexOf(data.never), -1)
        compare(box.currentIndex, 0)
        compare(box.displayText, data.labels[0])
    }

    // The screen list is read anew once per chooser made.
    function test_refreshesScreensOnce() {
        screensSpy.clear()
        make("pubblico")
        compare(screensSpy.count, 1)
        make("regia")
        compare(screensSpy.count, 2)
    }

    function test_currentEntry_data() {
        return [
            { tag: "automatic", kind: "pubblico", stored: "auto", index: 0 },
            { tag: "window", kind: "regia", stored: "finestra", index: 1 },
            { tag: "primary screen", kind: "pubblico", stored: "screen0", index: 2 },
            { tag: "second screen", kind: "palco", stored: "screen1", index: 3 },
            // Same maker, model and corner: still the second screen.
            { tag: "out-of-date identifier", kind: "palco", stored: "kz1||||1920,0,1280,720|HDMI-9",
              index: 3 },
            { tag: "audience stored off", kind: "pubblico", stored: "spenta", index: 0 }
        ]
    }

    function test_currentEntry(data) {
        const stored = data.stored === "screen0" ? screenId(0)
                     : data.stored === "screen1" ? screenId(1) : data.stored
        store(data.kind, stored)
        const box = make(data.kind)
        compare(box.count, 4)
        compare(box.currentIndex, data.index)
        compare(setting(data.kind), stored, "showing changes nothing")
    }

    // The entry follows the setting, also when the settings dialog writes it.
    function test_followsTheSetting() {
        const box = make("regia")
        Settings.outputRegia = screenId(1)
        compare(box.currentIndex, 3)
        Settings.outputRegia = "finestra"
        compare(box.currentIndex, 1)
        Settings.outputRegia = "spenta"
        compare(box.currentIndex, 0)
    }

    function test_choosing_data() {
        return [
            { tag: "window", kind: "pubblico", index: 1, stored: "finestra" },
            { tag: "off", kind: "regia", from: "finestra", index: 0, stored: "spenta" },
            { tag: "automatic", kind: "pubblico", from: "finestra", index: 0, stored: "auto" },
            { tag: "a screen", kind: "palco", index: 3, stored: "screen1" },
            // Activating the current entry stores the screen's identifier of now.
            { tag: "current out-of-date entry", kind: "regia", from: "kz1||||1920,0,1280,720|HDMI-9",
              index: 3, stored: "screen1" }
        ]
    }

    function test_choosing(data) {
        if (data.from)
            store(data.kind, data.from)
        const box = make(data.kind)
        choose(box, data.index)
        compare(setting(data.kind), data.stored === "screen1" ? screenId(1) : data.stored)
        compare(box.currentIndex, data.index)
    }

    // A stored screen that is not connected puts the output in a window: the chooser says so with
    // a last entry, current until the screen is found or another entry is chosen.
    function test_lostScreen_data() {
        return [
            { tag: "palco", kind: "palco", title: "Brevano · Palco" },
            { tag: "regia", kind: "regia", title: "Brevano · Regia" },
            { tag: "pubblico", kind: "pubblico", title: "Brevano · Pubblico" }
        ]
    }

    function test_lostScreen(data) {
        const gone = "kz1|ACME|Vista|77|3840,0,1920,1080|DP-7"
        store(data.kind, gone)
        verify(fixture.createOutputs())
        const output = fixture.outputWindow(data.title)
        verify(output)
        tryVerify(() => output.visible, 60000, "the manager shows it in a window")

        const box = make(data.kind)
        compare(box.count, 5)
        compare(box.model[4], "Schermo scelto non trovato (ora in finestra)")
        compare(box.values[4], gone)
        compare(box.currentIndex, 4)
        compare(box.displayText, "Schermo scelto non trovato (ora in finestra)")
        compare(setting(data.kind), gone)

        // Choosing it again keeps the stored value; choosing another drops the entry.
        choose(box, 4)
        compare(setting(data.kind), gone)
        choose(box, 1)
        compare(setting(data.kind), "finestra")
        compare(box.count, 4)
        compare(box.currentIndex, 1)
    }

    // The stage output is off by default; choosing the window shows it at once.
    function test_windowShowsTheStage() {
        verify(fixture.createOutputs())
        const stage = fixture.outputWindow("Brevano · Palco")
        verify(stage)
        compare(stage.visible, false)
        const box = make("palco")
        compare(box.displayText, "Spenta")
        choose(box, 1)
        compare(Settings.outputStage, "finestra")
        tryVerify(() => stage.visible, 60000)
        choose(box, 0)
        compare(Settings.outputStage, "spenta")
        tryVerify(() => !stage.visible, 60000)
    }
}
