import QtQuick
import QtTest
import ".."
import Quorvella

// The active timer on the audience window, as the operator puts it there: the «Pubblico» button
// of the stage panel's timer row draws the "timer" template with the running time over the
// program, and the logo key or a take takes it away again.
PatientTestCase {
    id: testCase
    name: "AudienceTimer"
    when: windowShown

    property var control: null
    property var audience: null
    property string timer: ""

    Component {
        id: controlComponent
        Control {}
    }

    Component {
        id: audienceComponent
        Output { width: 960; height: 540; visible: true }
    }

    function panelPart(name) {
        const body = findChild(findChild(control, "sidePanel"), "panelBody").item
        return body ? findChild(body, name) : null
    }

    // The texts the timer layer draws now, in element order.
    function drawnTexts() {
        const found = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "text" && child.visible && child.text !== undefined)
                    found.push(String(child.text))
                walk(child)
            }
        }
        walk(findChild(audience, "timerView"))
        return found
    }

    function grab(name) {
        waitForRendering(audience.contentItem)
        const picture = grabImage(audience.contentItem)
        picture.save(fixture.pngPath("audiencetimer-" + name))
        return picture
    }

    // Share of bright pixels in the box of the template's "Timer" element (160, 380, 1600×380 of
    // the 1920×1080 canvas) drawn at 960×540.
    function timerShare(picture) {
        let bright = 0
        let all = 0
        for (let x = 80; x < 880; x += 6) {
            for (let y = 190; y < 380; y += 6) {
                const c = Qt.color(String(picture.pixel(x, y)))
                if (c.r + c.g + c.b > 1.8)
                    ++bright
                ++all
            }
        }
        return bright / all
    }

    // Share of bright pixels of the whole picture: the white text of a slide.
    function brightShare(picture) {
        let bright = 0
        let all = 0
        for (let x = 0; x < picture.width; x += 8) {
            for (let y = 0; y < picture.height; y += 8) {
                const c = Qt.color(String(picture.pixel(x, y)))
                if (c.r + c.g + c.b > 1.8)
                    ++bright
                ++all
            }
        }
        return bright / all
    }

    function initTestCase() {
        // A rundown whose slides have a text box to show in.
        fixture.seedFirstRun()
        Show.selectScaletta(0)
        Show.selectItem("L1")
        const seeded = Show.templates.find(t => t.uso === "slide" && t.id !== "base")
        verify(seeded)
        Show.setItemTemplate("L1", seeded.id)
        for (const id of Timers.list.map(t => t.id))
            Timers.remove(id)
        timer = Timers.add("Predica", "durata", 1500, "")
        Timers.activeId = timer
        if (!Live.outputOn)
            Show.toggleOutput()
        audience = audienceComponent.createObject(testCase)
        control = controlComponent.createObject(testCase)
        control.requestActivate()
        tryCompare(control, "active", true)
        UiState.panel = "palco"
        const panel = findChild(control, "sidePanel")
        tryVerify(() => panelPart("timerAudience") !== null && panel.reveal === 1
                  && panel.bodyShift === 0)
    }

    function cleanupTestCase() {
        Timers.onAudience = false
        Timers.remove(timer)
        control.destroy()
        audience.destroy()
    }

    function test_pubblicoButtonThenLogo() {
        const view = findChild(audience, "timerView")
        compare(Timers.onAudience, false)
        compare(view.visible, false)
        compare(timerShare(grab("off")), 0)

        mouseClick(panelPart("timerToggle"))
        verify(Timers.running)
        const button = panelPart("timerAudience")
        compare(button.text, "Pubblico")
        mouseClick(button)
        compare(Timers.onAudience, true)
        compare(button.on, true)
        tryCompare(view, "opacity", 1)
        // The running time, as the timer service writes it, under the timer's name.
        tryVerify(() => Timers.display !== "25:00")
        const texts = drawnTexts()
        compare(texts.length, 2)
        compare(texts[0], "Predica")
        tryVerify(() => drawnTexts()[1] === Timers.display && /^24:[0-5][0-9]$/.test(Timers.display))
        verify(timerShare(grab("on")) > 0.02)
        waitForRendering(control.contentItem)
        grabImage(control.contentItem).save(fixture.pngPath("audiencetimer-panel"))

        // The logo takes the timer off the audience; once the logo goes, the timer stays off.
        fixture.keyClick(control, Qt.Key_F12, Qt.NoModifier)
        verify(Live.logoOn)
        compare(Timers.onAudience, false)
        compare(button.on, false)
        fixture.keyClick(control, Qt.Key_F12, Qt.NoModifier)
        verify(!Live.logoOn)
        tryCompare(view, "visible", false)
        tryVerify(() => findChild(audience, "logoCover").visible === false)
        compare(timerShare(grab("after-logo")), 0)
    }

    // The operator's latest action wins: a slide taken while the timer covers the audience
    // reaches the audience, and the timer leaves it, its «Pubblico» switch off.
    function test_takeShowsTheSlideOverTheTimer_data() {
        return [ { tag: "a slide taken (click, remote), nothing on air" },
                 { tag: "→ key, a slide under the timer", first: 0 } ]
    }

    function shotName(row) {
        return row.first !== undefined ? "key" : "take"
    }

    function test_takeShowsTheSlideOverTheTimer(row) {
        Show.clearText()
        const view = findChild(audience, "timerView")
        tryCompare(view, "visible", false)
        if (row.first !== undefined)
            Show.take(Show.slides.get(row.first).key)
        const button = panelPart("timerAudience")
        mouseClick(button)
        compare(Timers.onAudience, true)
        tryCompare(view, "opacity", 1)
        const before = grab("timer-" + shotName(row))
        verify(timerShare(before) > 0.02)

        const onAir = Live.textKey
        if (row.first !== undefined)
            fixture.keyClick(control, Qt.Key_Right, Qt.NoModifier)
        else
            Show.take(Show.slides.get(0).key)
        verify(Live.textOn)
        verify(Live.textKey !== onAir)
        compare(Timers.onAudience, false)
        compare(button.on, false)
        tryCompare(view, "visible", false)
        tryCompare(findChild(audience, "text"), "opacity", 1)
        const after = grab("taken-" + shotName(row))
        verify(brightShare(after) > 0, "the slide's text is on the audience")
        compare(drawnTexts().length, 0)
        Show.clearText()
    }
}
