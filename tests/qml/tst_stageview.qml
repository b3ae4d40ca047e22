import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

// The stage display's content map and clock, driven through the real on-air state, rundown and
// timers: what the stage template's placeholders receive, and when the view does no work.
PatientTestCase {
    id: testCase
    name: "StageView"
    when: windowShown

    // A slide of the free block "Benvenuti" (L1), the block before the song "Inno" (C1, three
    // slides: "Prima", "Seconda", "Alleluia"), the last block of the rundown.
    property string welcome: ""
    property var song: []
    property var timers: []

    Window {
        id: ground
        width: 480
        height: 270
        visible: true
    }

    Component {
        id: viewComponent
        StageView {
            anchors.fill: parent
        }
    }

    Component {
        id: stageComponent
        Stage {
            width: 320
            height: 180
        }
    }

    function make(props) {
        const view = createTemporaryObject(viewComponent, ground.contentItem, props || {})
        verify(view)
        return view
    }

    function content(view) {
        return findChild(view, "stageSlide").content
    }

    function keysOf(block) {
        Show.selectItem(block)
        const keys = []
        for (let i = 0; i < Show.slides.count; ++i)
            keys.push(Show.slides.get(i).key)
        return keys
    }

    function initTestCase() {
        Show.selectScaletta(0)
        Show.addFreeTextSlide("L1")
        const added = keysOf("L1")
        welcome = added[added.length - 1]
        Show.editSlide("L1", welcome, "Benvenuti a tutti", {})
        song = keysOf("C1")
        compare(song.length, 3)
    }

    function init() {
        if (Live.logoOn)
            Show.toggleLogo()
        if (!Live.outputOn)
            Show.toggleOutput()
        Show.clearText()
        Show.clearMessages()
        Settings.stageTemplate = "palco"
    }

    function cleanup() {
        for (const id of timers)
            Timers.remove(id)
        timers = []
    }

    // Rows run in order: the first one sees the program as it starts, before any take.
    function test_content_data() {
        return [
            { tag: "nothing taken", act: () => {},
              expect: { testo: "", riferimento: "", titolo: "", successivo: "\u2014", blocco: "",
                        messaggio: "", stato: "TESTO SPENTO" } },
            { tag: "last slide of a block", act: () => Show.take(welcome),
              expect: { testo: "Benvenuti a tutti", successivo: "Prima", blocco: "Inno",
                        stato: "IN ONDA" } },
            { tag: "inside a block", act: () => Show.take(song[0]),
              expect: { testo: "Prima", successivo: "Seconda", blocco: "", stato: "IN ONDA" } },
            { tag: "last of the rundown", act: () => Show.take(song[2]),
              expect: { testo: "Alleluia", successivo: "\u2014", blocco: "" } },
            { tag: "blanked", act: () => { Show.take(song[0]); Show.clearText() },
              expect: { testo: "", riferimento: "", titolo: "", successivo: "Seconda",
                        stato: "TESTO SPENTO" } },
            { tag: "output off over the logo", act: () => { Show.toggleLogo(); Show.toggleOutput() },
              expect: { stato: "PUBBLICO SPENTO" } },
            { tag: "output off", act: () => { Show.take(song[0]); Show.toggleOutput() },
              expect: { testo: "Prima", stato: "PUBBLICO SPENTO" } },
            { tag: "logo over a take", act: () => { Show.toggleLogo(); Show.take(song[1]) },
              expect: { testo: "", titolo: "", successivo: "Alleluia", stato: "LOGO" } },
            { tag: "stage message", act: () => Show.showMessage("  Due minuti ", true, false),
              expect: { messaggio: "Due minuti" } },
            { tag: "audience message only", act: () => Show.showMessage("Benvenuti", false, true),
              expect: { messaggio: "" } }
        ]
    }

    function test_content(data) {
        const view = make()
        data.act()
        const map = content(view)
        compare(Object.keys(map).sort(),
                ["blocco", "messaggio", "ora", "riferimento", "scaduto", "stato", "successivo",
                 "testo", "timer", "titolo", "titoloTimer"])
        for (const key in data.expect)
            compare(map[key], data.expect[key], key)
    }

    function test_followsTheOnAirState() {
        const view = make()
        Show.take(song[0])
        compare(content(view).stato, "IN ONDA")
        Show.showMessage("Chiudere", true, false)
        compare(content(view).messaggio, "Chiudere")
        Show.next()
        compare(content(view).testo, "Seconda")
        compare(content(view).successivo, "Alleluia")
        Show.clearMessages()
        compare(content(view).messaggio, "")
    }

    function test_timer_data() {
        return [
            { tag: "countdown past zero", kind: "durata", seconds: 60, shift: -2,
              display: "-1:00", over: true },
            { tag: "countdown running", kind: "durata", seconds: 600, shift: 0,
              display: "10:00", over: false },
            { tag: "stopwatch", kind: "cronometro", seconds: 0, shift: 0,
              display: "0:00", over: false }
        ]
    }

    function test_timer(data) {
        const view = make()
        const id = Timers.add("Predica", data.kind, data.seconds, "")
        timers.push(id)
        Timers.activeId = id
        Timers.addMinutes(id, data.shift)
        const map = content(view)
        compare(map.titoloTimer, "Predica")
        compare(map.timer, Timers.display)
        compare(map.timer, data.display)
        compare(map.scaduto, data.over)
    }

    function test_clockText_data() {
        return [
            { tag: "morning", time: new Date(2026, 4, 3, 7, 4, 59), text: "07:04" },
            { tag: "midnight", time: new Date(2026, 4, 3, 0, 0, 0), text: "00:00" },
            { tag: "evening", time: new Date(2026, 4, 3, 21, 30, 0), text: "21:30" }
        ]
    }

    function test_clockText(data) {
        const view = make()
        view.now = data.time
        compare(content(view).ora, data.text)
    }

    function test_inactiveDoesNoWork() {
        const view = make({ active: false })
        const clock = findChild(view, "clock")
        verify(!clock.running)
        compare(Object.keys(content(view)).length, 0)
        const old = new Date(2020, 0, 1, 9, 0, 0)
        view.now = old
        Show.take(song[0])
        compare(Object.keys(content(view)).length, 0)
        compare(view.now.getTime(), old.getTime())

        // Becoming active sets the clock at once, not a second later.
        view.active = true
        verify(clock.running)
        tryVerify(() => Math.abs(view.now.getTime() - Date.now()) < 1000, 300, "clock set")
        compare(content(view).testo, "Prima")
    }

    function test_hiddenStageStopsItsClock() {
        const stage = createTemporaryObject(stageComponent, testCase)
        verify(stage)
        compare(stage.title, "Brevano · Palco")
        compare(String(stage.color), "#000000")
        const view = findChild(stage.contentItem, "stageView")
        const clock = findChild(view, "clock")
        verify(!view.active)
        verify(!clock.running)
        stage.visible = true
        tryVerify(() => view.active)
        verify(clock.running)
        compare(view.width, 320)
        compare(content(view).stato, "TESTO SPENTO")
        stage.visible = false
        tryVerify(() => !clock.running)
        compare(Object.keys(content(view)).length, 0)
    }

    function test_templateFollowsSettingAndEdits() {
        const view = make()
        compare(view.tpl.id, "palco")
        compare(view.tpl.nome, "Palco")
        const slide = findChild(view, "stageSlide")
        verify(!slide.showInputs)
        verify(!slide.playMedia)
        compare(slide.template.id, "palco")

        Settings.stageTemplate = "base"
        compare(view.tpl.id, "base")
        Settings.stageTemplate = "sparito"
        compare(view.tpl.elementi.length, 0, "an unknown id draws nothing")

        // Saving the chosen template reaches the view without touching the setting.
        const id = Show.newTemplate("Palco di prova")
        Settings.stageTemplate = id
        const edited = Show.templateData(id)
        edited.elementi = [{ tipo: "testo", contenuto: "{ora}", x: 0, y: 0, w: 400, h: 100 }]
        compare(Show.saveTemplate(id, edited), id)
        compare(view.tpl.elementi.length, 1)
        compare(view.tpl.elementi[0].contenuto, "{ora}")
        Show.deleteTemplate(id)
    }
}
