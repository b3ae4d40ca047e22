import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

PatientTestCase {
    id: testCase
    name: "Rail"
    when: windowShown

    Component {
        id: groundComponent
        Window {
            width: 500
            height: 900
            visible: true
            color: Tema.bg

            property alias rail: rail

            Rail { id: rail; height: parent.height }
        }
    }

    property var window: null
    property var rail: null
    property string timerId: ""
    // A countdown never started: with it active no timer runs (the seeded clock timer always does).
    property string idleTimer: ""

    function initTestCase() {
        Settings.uiTheme = "scuro"
        window = groundComponent.createObject(testCase)
        verify(window)
        rail = window.rail
        idleTimer = Timers.add("Fermo", "durata", 600, "")
        waitForRendering(window.contentItem)
    }

    // Default settings, no message, no timer, no network output, no panel open.
    function init() {
        Settings.outputStage = "spenta"
        Settings.outputRegia = "spenta"
        Show.clearMessages()
        fixture.setNetwork(false, 0)
        if (!Live.outputOn)
            Show.toggleOutput()
        UiState.panel = ""
        Timers.activeId = idleTimer
        mouseMove(window.contentItem, 400, 880)
    }

    function cleanup() {
        if (timerId !== "") {
            Timers.remove(timerId)
            timerId = ""
        }
    }

    function cleanupTestCase() {
        init()
        Timers.remove(idleTimer)
        window.destroy()
    }

    function entry(pid) {
        const item = findChild(rail, "rail-" + pid)
        verify(item, pid)
        return item
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function border(pid) {
        return part(entry(pid), "railBack").border
    }

    function sameColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + ", expected " + expected)
    }

    function test_defaultSettings() {
        compare(rail.width, 68)
        compare(entry("palco").hint, "uscita spenta")
        compare(border("palco").width, 0)
        compare(entry("regia").hint, "uscite spente")
        compare(border("regia").width, 0)
        compare(entry("pubblico").hint, "in diretta")
        compare(border("pubblico").width, 2)
        sameColor(border("pubblico").color, Tema.live, "audience border")
        compare(entry("scaletta").hint, "")
        compare(entry("libreria").hint, "canzoni")
        compare(entry("evento").hint, Show.eventName)
        compare(entry("bibbia").hint, Show.bibleName)
        compare(entry("audio").hint, "playlist e mini player")
        compare(entry("impostazioni").hint, "")
        verify(!part(entry("impostazioni"), "railBadge").visible)
        // The audience entry follows the output whoever switches it.
        Show.toggleOutput()
        compare(entry("pubblico").hint, "diretta spenta")
        compare(border("pubblico").width, 0)
    }

    function test_stage_data() {
        return [
            { tag: "off", screen: "spenta", message: "", timer: false,
              hint: "uscita spenta", border: 0 },
            { tag: "on", screen: "finestra", message: "", timer: false,
              hint: "uscita accesa", border: 2, colour: "gInk" },
            { tag: "off with a message", screen: "spenta", message: "Chiudere", timer: false,
              hint: "uscita spenta · messaggio attivo", border: 0 },
            { tag: "on with a message and a timer", screen: "finestra", message: "Chiudere",
              timer: true, hint: "uscita accesa · messaggio attivo · timer 4:59", border: 2,
              colour: "warn" }
        ]
    }

    function test_stage(row) {
        Settings.outputStage = row.screen
        Show.showMessage(row.message, true, false)
        if (row.timer) {
            timerId = Timers.add("Predica", "durata", 300, "")
            Timers.activeId = timerId
            Timers.start(timerId)
        }
        // The timer's text moves on its own ticks.
        tryCompare(entry("palco"), "hint", row.hint, 60000)
        compare(border("palco").width, row.border)
        if (row.colour)
            sameColor(border("palco").color, Tema[row.colour], "stage border")
    }

    function test_mixer_data() {
        return [
            { tag: "network only", screen: "spenta", receivers: 2, hint: "OMT in rete (2)" },
            { tag: "screen only", screen: "finestra", receivers: -1, hint: "uscita su schermo" },
            { tag: "screen and network", screen: "finestra", receivers: 2,
              hint: "uscita su schermo · OMT in rete (2)" },
            { tag: "network without receivers", screen: "spenta", receivers: 0,
              hint: "OMT in rete (0)" }
        ]
    }

    function test_mixer(row) {
        Settings.outputRegia = row.screen
        fixture.setNetwork(row.receivers >= 0, Math.max(0, row.receivers))
        compare(entry("regia").hint, row.hint)
        compare(border("regia").width, 2)
        // The count follows the receivers; stopping the output takes its piece away.
        if (row.receivers >= 0) {
            fixture.setNetwork(true, 3)
            verify(entry("regia").hint.indexOf("OMT in rete (3)") >= 0, entry("regia").hint)
            fixture.setNetwork(false, 0)
            compare(entry("regia").hint, row.screen === "spenta" ? "uscite spente"
                                                                 : "uscita su schermo")
        }
    }

    function test_clicksOpenAndCloseThePanel() {
        const evento = entry("evento")
        const pill = findChild(rail, "railPill")
        mouseClick(evento, 24, 23, Qt.RightButton)
        compare(UiState.panel, "")
        mouseClick(evento)
        compare(UiState.panel, "evento")
        compare(rail.activeItem, evento)
        // Opened from nothing, the pill lands on its entry at once and fades in there.
        compare(pill.y + pill.height / 2, evento.y + evento.height / 2)
        tryCompare(pill, "opacity", 1)
        compare([pill.width, pill.height], [48, 46])
        compare(pill.x, evento.x)
        sameColor(part(evento, "railIcon").color, Tema.gOnInk, "open entry's icon")

        mouseClick(evento)
        compare(UiState.panel, "")
        tryCompare(pill, "opacity", 0)
        // It fades where it stands: the entry stays the pill's.
        compare(rail.activeItem, evento)
        compare(pill.y + pill.height / 2, evento.y + evento.height / 2)
        tryCompare(pill, "scale", 0.8)
    }

    function test_pillSpringsToAnotherOpenPanel() {
        const pill = findChild(rail, "railPill")
        UiState.panel = "evento"
        tryCompare(pill, "opacity", 1)
        const bibbia = entry("bibbia")
        mouseClick(bibbia)
        compare(UiState.panel, "bibbia")
        compare(rail.activeItem, bibbia)
        compare(pill.targetY, bibbia.y + bibbia.height / 2)
        // Under way it lags behind and stretches, at most 30.
        verify(pill.cy < pill.targetY)
        tryVerify(() => pill.stretch > 0, 60000)
        verify(pill.height <= 76 && pill.width >= 42)
        tryVerify(() => Math.abs(pill.cy - pill.targetY) <= 0.25, 60000)
        tryVerify(() => pill.height < 46.5)
        compare(pill.opacity, 1)
    }

    function test_hoverLabel_data() {
        return [
            { tag: "one line", pid: "scaletta", text: "Scaletta", hint: "" },
            { tag: "two lines", pid: "libreria", text: "Libreria", hint: "canzoni" }
        ]
    }

    function test_hoverLabel(row) {
        const item = entry(row.pid)
        const label = part(item, "railLabel")
        verify(!label.visible)
        mouseMove(item, 24, 23)
        tryCompare(label, "visible", true)
        compare(part(label, "railLabelText").text, row.text)
        compare(part(label, "railHintText").visible, row.hint !== "")
        compare(label.x, rail.width + 4)
        const middle = item.mapToItem(null, 0, item.height / 2).y
        compare(label.mapToItem(null, 0, label.height / 2).y, middle)
        compare(label.radius, row.hint === "" ? label.height / 2 : 12)
        compare(label.z, 3000)
        verify(label.parent !== item)
        // Leaving hides it at once.
        mouseMove(window.contentItem, 400, 880)
        compare(label.visible, false)
    }

    function test_openPanelsEntryShowsNoLabel() {
        UiState.panel = "template"
        const item = entry("template")
        mouseMove(item, 24, 23)
        tryCompare(item, "hot", true)
        verify(!part(item, "railLabel").visible)
    }
}
