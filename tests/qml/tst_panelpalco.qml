import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella
import "panels.js" as Panels

// The stage panel in the director window's side panel, with the real core, settings and timers:
// sending messages and the recent ones, the stage template and its copy through the window's own
// prompt and editor, the timer controls, and Escape in the message field.
PatientTestCase {
    id: testCase
    name: "PanelPalco"
    when: windowShown

    property var window: null
    property var timers: []
    property var madeTemplates: []

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: editorSpy; target: UiState; signalName: "openTemplateEditor" }
    SignalSpy { id: askSpy; target: UiState; signalName: "askText" }
    SignalSpy { id: timersSpy; target: UiState; signalName: "openTimers" }
    SignalSpy { id: messagesSpy; target: Live; signalName: "messagesChanged" }

    function doc() {
        return findChild(findChild(window, "sidePanel"), "panelBody").item
    }

    function part(name) {
        const found = findChild(doc(), name)
        verify(found, name)
        return found
    }

    function reveal(item) {
        Panels.reveal(testCase, doc(), item)
    }

    function click(item) {
        reveal(item)
        mouseClick(item)
    }

    function key(k, modifiers) {
        fixture.keyClick(window, k, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function openPanel() {
        UiState.panel = "palco"
        const panel = findChild(window, "sidePanel")
        tryVerify(() => doc() !== null, 60000)
        waitForRest(panel)
    }

    function typeMessage(text, stage, audience) {
        part("msg").text = text
        part("toStage").checked = stage
        part("toAudience").checked = audience
    }

    function templateNamed(name) {
        return Show.templates.find(t => t.nome === name)
    }

    function initTestCase() {
        // The seeded timers go: the tests make their own, and none is active at first.
        const seeded = Timers.list.map(t => t.id)
        for (const id of seeded)
            Timers.remove(id)
        compare(Timers.list.length, 0)
        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function init() {
        UiState.dialogs = 0
        Show.clearMessages()
        Settings.recentMessages = []
        Settings.stageTemplate = "palco"
        openPanel()
        editorSpy.clear()
        askSpy.clear()
        timersSpy.clear()
        messagesSpy.clear()
    }

    function cleanup() {
        UiState.panel = ""
        tryVerify(() => doc() === null, 60000)
        for (const id of timers)
            Timers.remove(id)
        timers = []
        const editor = findChild(window, "templateEditor")
        if (editor.visible)
            findChild(window, "templateClose").clicked()
        // Gone entirely, so that its closing fade takes no click of the next test.
        tryVerify(() => !editor.visible && !findChild(window, "inputDialog").visible
                  && !findChild(window, "timerDialog").visible, 3000)
        tryCompare(UiState, "dialogs", 0)
    }

    function cleanupTestCase() {
        for (const id of madeTemplates)
            Show.deleteTemplate(id)
        Settings.stageTemplate = "palco"
        Settings.recentMessages = []
        Show.clearMessages()
        window.destroy()
    }

    // Every creation starts with an empty field, "Al palco" checked and "Al pubblico" not.
    function test_freshState() {
        compare(part("msg").text, "")
        compare(part("toStage").checked, true)
        compare(part("toAudience").checked, false)
        compare(part("sendMessage").enabled, false)
        compare(part("currentMessage").visible, false)
        compare(part("recentHeading").visible, false)
        compare(part("outputBox").kind, "palco")
        compare(part("stageView").active, true)
    }

    function test_send_data() {
        return [
            { tag: "nowhere", text: "Pausa", stage: false, audience: false, sent: false },
            { tag: "stage", text: " Pausa ", stage: true, audience: false, sent: true,
              line: "Pausa  ·  Palco" },
            { tag: "audience", text: "Pausa", stage: false, audience: true, sent: true,
              line: "Pausa  ·  Pubblico" },
            { tag: "both", text: "Pausa", stage: true, audience: true, sent: true,
              line: "Pausa  ·  Palco + Pubblico" },
            { tag: "blanks", text: "   ", stage: true, audience: true, sent: false },
            { tag: "markup stays text", text: "<i>x</i>", stage: true, audience: false,
              sent: true, line: "<i>x</i>  ·  Palco" }
        ]
    }

    function test_send(data) {
        // A message already showing is replaced by every message sent.
        Show.showMessage("Prima", false, true)
        messagesSpy.clear()
        typeMessage(data.text, data.stage, data.audience)
        compare(part("sendMessage").enabled, data.text.trim() !== "")
        if (part("sendMessage").enabled)
            click(part("sendMessage"))
        else
            part("msg").accepted()
        if (!data.sent) {
            compare(messagesSpy.count, 0)
            compare(part("msg").text, data.text, "the field keeps the text")
            compare(Settings.recentMessages, [])
            compare(Live.audienceMessage, "Prima")
            return
        }
        const text = data.text.trim()
        compare(Live.stageMessage, data.stage ? text : "")
        compare(Live.audienceMessage, data.audience ? text : "")
        compare(part("msg").text, "")
        compare(Settings.recentMessages, [text])
        compare(part("currentMessage").visible, true)
        compare(part("currentMessageText").text, data.line)
        compare(part("recent0").title, text)
        click(part("clearMessages"))
        compare(Live.stageMessage, "")
        compare(Live.audienceMessage, "")
        compare(part("currentMessage").visible, false)
    }

    // Enter in the field sends like the button.
    function test_enterSends() {
        part("msg").forceActiveFocus()
        part("msg").text = "Luci"
        key(Qt.Key_Return)
        compare(Live.stageMessage, "Luci")
        compare(part("msg").text, "")
    }

    function test_recentMessages() {
        for (let i = 1; i <= 9; ++i) {
            typeMessage("Messaggio " + i, true, false)
            part("msg").accepted()
        }
        const expected = []
        for (let i = 9; i >= 2; --i)
            expected.push("Messaggio " + i)
        compare(Settings.recentMessages, expected, "the ninth drops the oldest")

        // The same text again: listed once, first.
        typeMessage("Messaggio 5", true, true)
        part("msg").accepted()
        compare(Settings.recentMessages.length, 8)
        compare(Settings.recentMessages[0], "Messaggio 5")
        compare(Settings.recentMessages.filter(m => m === "Messaggio 5").length, 1)
        compare(part("recent0").title, "Messaggio 5")
        verify(part("recentHeading").visible)

        // A click fills the field without sending; the cross forgets the message at once.
        Show.clearMessages()
        messagesSpy.clear()
        click(part("recent1"))
        compare(part("msg").text, "Messaggio 9")
        compare(messagesSpy.count, 0)
        click(findChild(part("recent1"), "forget"))
        compare(Settings.recentMessages.indexOf("Messaggio 9"), -1)
        compare(Settings.recentMessages.length, 7)
    }

    // While the field holds text, Escape empties it and leaves the panel open; the next one
    // closes the panel through the window's shortcut.
    function test_escapeInTheField() {
        const field = part("msg")
        field.forceActiveFocus()
        key(Qt.Key_P)
        key(Qt.Key_A)
        compare(field.text, "pa")
        key(Qt.Key_Escape)
        compare(field.text, "")
        compare(UiState.panel, "palco")
        key(Qt.Key_Escape)
        compare(UiState.panel, "")
    }

    function test_templateChoice() {
        const box = part("tplBox")
        const stage = Show.templates.filter(t => t.uso === "palco")
        verify(stage.length > 0)
        compare(box.tpls.map(t => t.id), stage.map(t => t.id))
        compare(box.currentIndex, box.tpls.findIndex(t => t.id === "palco"))

        // A template of another use that is the chosen one is listed, as the current entry.
        Settings.stageTemplate = "base"
        verify(box.tpls.some(t => t.id === "base"))
        compare(box.currentText, "Base")

        // A chosen template that is gone: the first entry shows, the setting stays.
        Settings.stageTemplate = "sparito"
        compare(box.currentIndex, 0)
        compare(Settings.stageTemplate, "sparito")

        box.activated(box.tpls.findIndex(t => t.id === "palco"))
        compare(Settings.stageTemplate, "palco")

        click(part("editTemplate"))
        compare(editorSpy.count, 1)
        compare(editorSpy.signalArguments[0][0], "palco")
        tryVerify(() => findChild(window, "templateEditor").visible)
    }

    // The copy goes through the window's prompt with "Palco 2" proposed; confirmed, it becomes
    // the stage template and opens in the template editor.
    function test_duplicateConfirmed() {
        click(part("duplicateTemplate"))
        compare(askSpy.count, 1)
        compare(askSpy.signalArguments[0][0], "Nuovo template del Palco")
        compare(askSpy.signalArguments[0][1], "Nome")
        compare(askSpy.signalArguments[0][2], "Palco 2")
        const dialog = findChild(window, "inputDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.field.text, "Palco 2")
        mouseClick(findChild(window, "inputOk"))

        const copy = templateNamed("Palco 2")
        verify(copy, "the copy exists")
        madeTemplates.push(copy.id)
        compare(copy.uso, "palco")
        compare(Settings.stageTemplate, copy.id)
        compare(editorSpy.count, 1)
        compare(editorSpy.signalArguments[0][0], copy.id)
        tryVerify(() => findChild(window, "templateEditor").visible)
    }

    function test_duplicateCancelled() {
        const before = Show.templates.length
        click(part("duplicateTemplate"))
        const dialog = findChild(window, "inputDialog")
        tryCompare(dialog, "opened", true)
        key(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(Show.templates.length, before)
        compare(Settings.stageTemplate, "palco")
        compare(editorSpy.count, 0)
    }

    // The prompt may answer after the panel has gone: the copy is still made and shown.
    function test_duplicateAfterThePanelClosed() {
        click(part("duplicateTemplate"))
        const callback = askSpy.signalArguments[0][3]
        findChild(window, "inputDialog").close()
        tryCompare(UiState, "dialogs", 0)
        UiState.panel = ""
        tryVerify(() => doc() === null, 60000)
        callback("Palco tardivo")
        const copy = templateNamed("Palco tardivo")
        verify(copy)
        madeTemplates.push(copy.id)
        compare(Settings.stageTemplate, copy.id)
        compare(editorSpy.signalArguments[0][0], copy.id)
    }

    function test_noActiveTimer() {
        compare(Timers.activeId, "")
        compare(part("timerText").text, "–")
        for (const name of ["timerLess", "timerMore", "timerToggle", "timerReset", "timerAudience"])
            compare(part(name).visible, false, name)
        click(part("manageTimers"))
        compare(timersSpy.count, 1)
        const dialog = findChild(window, "timerDialog")
        tryCompare(dialog, "opened", true)
        dialog.close()
    }

    // Waits until the timer row shows what the timer shows (and no longer `before`, when given).
    // The two are compared within one reading and the first match is kept: the timer reads the
    // clock at every read, so a second's turn after a match must not undo it.
    function rowShowsTheTimer(message, before) {
        let shown = false
        tryVerify(() => shown || (shown = part("timerText").text === Timers.display
                                          && part("timerText").text !== before), 60000, message)
    }

    function test_timerControls_data() {
        return [
            { tag: "countdown", kind: "durata", seconds: 300, toggle: true, reset: "Da capo" },
            { tag: "time of day", kind: "ora", seconds: 0, toggle: false,
              reset: "Torna all'orario salvato" },
            { tag: "stopwatch", kind: "cronometro", seconds: 0, toggle: true, reset: "Da capo" }
        ]
    }

    function test_timerControls(data) {
        const clock = data.kind === "ora" ? "23:59" : ""
        const id = Timers.add("Predica", data.kind, data.seconds, clock)
        timers.push(id)
        Timers.activeId = id
        rowShowsTheTimer("the row shows the timer")
        if (data.kind === "ora") {
            // A time of day moves on by itself, and the row with it.
            const first = part("timerText").text
            rowShowsTheTimer("the row follows the time of day", first)
        }
        compare(part("timerLess").visible, true)
        compare(part("timerMore").visible, true)
        compare(part("timerReset").visible, true)
        compare(part("timerToggle").visible, data.toggle)
        compare(part("timerReset").ToolTip.text, data.reset)
        compare(part("timerBox").currentText, "Predica")

        if (data.kind === "durata") {
            compare(Timers.display, "5:00")
            click(part("timerMore"))
            compare(part("timerText").text, "6:00")
            click(part("timerLess"))
            click(part("timerLess"))
            compare(part("timerText").text, "4:00")
            compare(part("timerToggle").iconName, "play")
            click(part("timerToggle"))
            compare(Timers.running, true)
            compare(part("timerToggle").iconName, "pausa")
            compare(part("timerToggle").ToolTip.text, "Pausa")
            click(part("timerReset"))
            compare(Timers.running, true)
            // Read at once: the reset's own tick drew it, before a second could run off.
            compare(part("timerText").text, "5:00")
            click(part("timerToggle"))
            compare(Timers.running, false)
            rowShowsTheTimer("the paused row shows the timer")
        }
    }

    // «Pubblico» puts the active timer on the audience and takes it off; the logo takes it off too.
    function test_timerOnAudience() {
        const id = Timers.add("Predica", "durata", 300, "")
        timers.push(id)
        Timers.activeId = id
        const button = part("timerAudience")
        compare(button.visible, true)
        compare(button.on, false)
        click(button)
        compare(Timers.onAudience, true)
        compare(button.on, true)
        compare(button.ToolTip.text, "Togli il timer dallo schermo del pubblico")
        click(button)
        compare(Timers.onAudience, false)
        click(button)
        Show.toggleLogo()
        compare(Timers.onAudience, false)
        compare(button.on, false)
        Show.toggleLogo()
        compare(Live.logoOn, false)
    }

    // Past zero the text shows a leading "-" in the live colour.
    function test_countdownOver() {
        const id = Timers.add("Breve", "durata", 60, "")
        timers.push(id)
        Timers.activeId = id
        Timers.addMinutes(id, -2)
        verify(part("timerText").text.startsWith("-"), part("timerText").text)
        compare(part("timerText").color, Tema.live)
    }

    // Digits sit in cells of equal width, so "1:11" is as wide as "0:00".
    function test_timerFigures() {
        const id = Timers.add("Cifre", "durata", 71, "")
        timers.push(id)
        Timers.activeId = id
        const row = part("timerDigits")
        compare(part("timerText").text, "1:11")
        waitForRendering(row)
        const ones = row.width
        verify(ones > 0)
        Timers.addMinutes(id, -1)
        Timers.addMinutes(id, 1)
        Timers.update(id, { "durata": 0 })
        compare(part("timerText").text, "0:00")
        waitForRendering(row)
        compare(row.width, ones)
    }

    function test_chooseTimer() {
        const a = Timers.add("Uno", "durata", 60, "")
        const b = Timers.add("Due", "cronometro", 0, "")
        timers.push(a, b)
        Timers.activeId = a
        const box = part("timerBox")
        compare(box.model, ["Uno", "Due"])
        compare(box.currentIndex, 0)
        box.activated(1)
        compare(Timers.activeId, b)
        compare(box.currentIndex, 1)
        compare(part("timerToggle").visible, true)
    }

    function test_messageLook() {
        const look = part("messageLook")
        compare(look.text, "Aspetto del messaggio al pubblico…")
        click(look)
        compare(editorSpy.signalArguments[0][0], "messaggio")
    }
}
