import QtQuick
import QtQuick.Window
import QtTest
import Quorvella
import "fades.js" as Fades

// The audience picture driven through the real on-air state: the logo cover, the switched-off
// cover, the audience message and what the view passes to its layers.
PatientTestCase {
    id: testCase
    name: "ProgramView"
    when: windowShown

    Window {
        id: ground
        width: 480
        height: 270
        visible: true
    }

    Component {
        id: viewComponent
        ProgramView {
            width: 480
            height: 270
        }
    }

    function make(props) {
        const view = createTemporaryObject(viewComponent, ground.contentItem, props || {})
        verify(view)
        return view
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function indexIn(list, item) {
        for (let i = 0; i < list.length; ++i) {
            if (list[i] === item)
                return i
        }
        return -1
    }

    // The fades step on the animation clock: a busy machine shows each more slowly, never fewer
    // of its steps.
    function initTestCase() {
        fixture.stepAnimations()
    }

    function init() {
        if (Live.logoOn)
            fixture.toggleLogo()
        if (!Live.outputOn)
            Show.toggleOutput()
        Show.clearMessages()
        Live.logoBlack = false
        fixture.setLogoUrl("")
        fixture.clearText()
        fixture.clearBackground()
    }

    // ---- the logo cover

    function test_logoCover_data() {
        return [
            { tag: "built-in logo", logo: "", black: false, column: true, wordmark: true },
            { tag: "event logo", logo: "evento.png", black: false, column: true,
              wordmark: false },
            { tag: "logo black", logo: "", black: true, column: false, wordmark: true }
        ]
    }

    function test_logoCover(data) {
        if (data.logo !== "")
            fixture.setLogoUrl(fixture.writePicture(data.logo, 40, 40))
        Live.logoBlack = data.black
        const view = make()
        const cover = part(view, "logoCover")
        verify(!cover.visible)
        let shownWhileFading = true
        const noteShown = () => shownWhileFading = shownWhileFading && cover.visible
        cover.opacityChanged.connect(noteShown)
        const fade = Fades.record(fixture, cover, "opacity")
        fixture.toggleLogo()
        tryVerify(() => cover.opacity === 1)
        fade.stop()
        cover.opacityChanged.disconnect(noteShown)
        verify(Fades.faded(fade, 0, 1), "fading in: " + Fades.describe(fade))
        verify(Fades.tookItsTime(fade, 1, 400), "over its 400 ms: " + Fades.describe(fade))
        verify(shownWhileFading && cover.visible)
        compare(String(cover.color), "#0b0c0e")

        const column = part(view, "logoColumn")
        const picture = part(view, "logoPicture")
        const wordmark = part(view, "wordmark")
        compare(column.visible, data.column)
        compare(String(picture.source), Live.logoUrl)
        fuzzyCompare(picture.width, 0.28 * 270, 1e-9)
        compare(picture.sourceSize.width, Math.floor(2 * 0.28 * 270))
        tryCompare(picture, "status", Image.Ready)
        compare(wordmark.visible && column.visible, data.column && data.wordmark)
        if (!data.column)
            return
        if (data.wordmark) {
            compare(wordmark.text, "BREVANO")
            compare(String(wordmark.color), "#f4f3f2")
            compare(wordmark.font.pixelSize, 13)
            // Kept in 1/64 pixel.
            fuzzyCompare(wordmark.font.letterSpacing, 0.012 * 270, 1 / 64)
            compare(wordmark.font.weight, 700)
            fuzzyCompare(column.height, picture.height + 0.04 * 270 + wordmark.height, 1e-6)
        } else {
            // The picture alone, centred.
            fuzzyCompare(column.height, picture.height, 1e-6)
        }
        fuzzyCompare(column.y, (270 - column.height) / 2, 0.5)
    }

    // ---- the switched-off cover

    function test_outputOff_data() {
        return [
            { tag: "audience window", follow: true },
            { tag: "not following the output", follow: false }
        ]
    }

    function test_outputOff(data) {
        const view = make({ followOutputOn: data.follow })
        const off = part(view, "offCover")
        const logo = part(view, "logoCover")
        fixture.toggleLogo()
        tryCompare(logo, "opacity", 1)
        let followed = true
        const noteFollowed = () => followed = followed && off.visible === data.follow
        off.opacityChanged.connect(noteFollowed)
        const fade = Fades.record(fixture, off, "opacity")
        Show.toggleOutput()
        tryVerify(() => off.opacity === 1)
        fade.stop()
        off.opacityChanged.disconnect(noteFollowed)
        verify(followed, "seen while it fades only where the view follows the output")
        verify(Fades.faded(fade, 0, 1), "fading in: " + Fades.describe(fade))
        verify(Fades.tookItsTime(fade, 1, 300), "over its 300 ms: " + Fades.describe(fade))
        compare(off.visible, data.follow)
        compare(String(off.color), "#000000")
        verify(indexIn(view.children, off) > indexIn(view.children, logo), "above every layer")

        Show.toggleOutput()
        tryVerify(() => off.opacity === 0)
        verify(!off.visible)
        verify(logo.visible, "the logo is seen again")
        compare(logo.opacity, 1)
    }

    // ---- the audience message

    function test_audienceMessage() {
        const view = make()
        const band = part(view, "msgView")
        compare(band.template.id, "messaggio")
        verify(!band.visible)

        const fadeIn = Fades.record(fixture, band, "opacity")
        Show.showMessage("Benvenuti", false, true)
        compare(band.shown, "Benvenuti")
        compare(band.content.messaggio, "Benvenuti")
        compare(part(band, "text").text, "Benvenuti", "drawn through the message template")
        tryVerify(() => band.opacity === 1)
        fadeIn.stop()
        verify(Fades.faded(fadeIn, 0, 1), "fading in: " + Fades.describe(fadeIn))
        verify(Fades.tookItsTime(fadeIn, 1, 400), "over its 400 ms: " + Fades.describe(fadeIn))

        Show.showMessage("Spegnete i telefoni", false, true)
        compare(band.shown, "Spegnete i telefoni", "a new message shows at once")
        compare(band.opacity, 1)

        let textKept = true
        const noteText = () => textKept = textKept && (band.opacity === 0
                                                       || part(band, "text").text === "Spegnete i telefoni")
        band.opacityChanged.connect(noteText)
        const fadeOut = Fades.record(fixture, band, "opacity")
        Show.clearMessages()
        tryVerify(() => band.opacity === 0)
        fadeOut.stop()
        band.opacityChanged.disconnect(noteText)
        verify(Fades.faded(fadeOut, 1, 0), "fading out: " + Fades.describe(fadeOut))
        verify(Fades.tookItsTime(fadeOut, 0, 400), "over its 400 ms: " + Fades.describe(fadeOut))
        verify(textKept, "still showing its text while it fades")
        tryCompare(band, "visible", false)
        compare(band.shown, "Spegnete i telefoni")

        Show.showMessage("Solo al palco", true, false)
        compare(band.shown, "Spegnete i telefoni")
        compare(band.opacity, 0)
    }

    // The audience timer: the "timer" template with the active timer while the flag is on, above
    // the slide text and beneath the message band and the logo.
    function test_audienceTimer_data() {
        return [
            { tag: "running countdown", kind: "durata", seconds: 90, shift: 0, over: false },
            { tag: "countdown past zero", kind: "durata", seconds: 60, shift: -2, over: true },
            { tag: "stopwatch", kind: "cronometro", seconds: 0, shift: 3, over: false }
        ]
    }

    function test_audienceTimer(data) {
        const id = Timers.add("Predica", data.kind, data.seconds, "")
        const before = Timers.activeId
        Timers.activeId = id
        if (data.shift !== 0)
            Timers.addMinutes(id, data.shift)
        const view = make()
        const layer = part(view, "timerView")
        compare(layer.template.id, "timer")
        verify(!layer.visible)
        verify(indexIn(view.children, layer) > indexIn(view.children, part(view, "text")))
        verify(indexIn(view.children, layer) < indexIn(view.children, part(view, "msgView")))

        Timers.onAudience = true
        tryCompare(layer, "opacity", 1)
        compare(layer.content.timer, Timers.display)
        compare(layer.content.titoloTimer, "Predica")
        compare(layer.content.scaduto, data.over)
        const drawn = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "text" && child.visible)
                    drawn.push(String(child.text))
                walk(child)
            }
        }
        walk(layer)
        verify(drawn.indexOf(Timers.display) >= 0, drawn.join(" | "))
        verify(drawn.indexOf("Predica") >= 0, drawn.join(" | "))

        Timers.onAudience = false
        tryCompare(layer, "visible", false)
        if (before !== "")
            Timers.activeId = before
        Timers.remove(id)
    }

    function test_messageOnAirAtCreation() {
        Show.showMessage("Pace a voi", false, true)
        const view = make()
        const band = part(view, "msgView")
        compare(band.shown, "Pace a voi")
        compare(band.opacity, 1, "no fade for a message already on air")
    }

    function test_editedMessageTemplateShowsAtOnce() {
        const view = make()
        const band = part(view, "msgView")
        const data = Show.templateData("messaggio")
        data.elementi = data.elementi.concat(
            [{ tipo: "rettangolo", x: 0, y: 0, w: 50, h: 50, colore: "#FF0000" }])
        const count = band.template.elementi.length
        compare(Show.saveTemplate("messaggio", data), "messaggio")
        compare(band.template.elementi.length, count + 1)
    }

    // ---- what the view passes down

    function test_settingsReachTheLayers() {
        const view = make({ playMedia: false, showInputs: false, reportFailures: true })
        const background = part(view, "background")
        const text = part(view, "text")
        compare(background.showInputs, false)
        compare(background.reportFailures, true)
        compare(text.showInputs, false)
        compare(text.playMedia, false)

        const picture = fixture.writePicture("programma.png", 64, 36)
        fixture.setBackground("programma", picture)
        compare(String(background.source), picture)
        tryCompare(view, "backgroundShowing", true)
        fixture.clearBackground()
        verify(!view.backgroundShowing)
    }

    // The network output makes it with no parent and sizes it afterwards.
    function test_offScreenRoot() {
        failOnWarning(/.*/)
        fixture.toggleLogo()
        const view = createTemporaryObject(viewComponent, null, {
            width: 0, height: 0, followOutputOn: false, playMedia: true, showInputs: false })
        verify(view)
        view.width = 1920
        view.height = 1080
        compare(part(view, "wordmark").font.pixelSize, 54)
        const off = part(view, "offCover")
        const shown = Fades.record(fixture, off, "visible")
        Show.toggleOutput()
        tryVerify(() => off.opacity === 1)
        shown.stop()
        compare(shown.values, [false], "the audience switch never darkens it")
    }
}
