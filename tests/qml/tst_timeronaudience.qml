import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

// The timer on the audience: the slide gives way to it and comes back when it goes, and its
// colours follow the background under it.
PatientTestCase {
    id: testCase
    name: "TimerOnAudience"
    when: windowShown

    Window {
        id: ground
        width: 480
        height: 270
        visible: true
        color: "black"
    }

    Component {
        id: viewComponent
        ProgramView {
            width: 480
            height: 270
        }
    }

    property string timerId: ""
    property string activeBefore: ""

    function make() {
        const view = createTemporaryObject(viewComponent, ground.contentItem)
        verify(view)
        return view
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    // A slide that paints the whole canvas in one colour: any of it left under the timer shows.
    function redSlide() {
        return {
            key: "L1/rosso", testo: "Santo, santo, santo",
            template: { canvas: [1920, 1080], elementi: [
                { tipo: "rettangolo", x: 0, y: 0, w: 1920, h: 1080, colore: "#FF0000" },
                { tipo: "testo", contenuto: "{testo}", x: 160, y: 380, w: 1600, h: 380,
                  colore: "#FF0000", max: 120 }
            ] }
        }
    }

    function pictureSlide() {
        return { key: "L1/pagina", testo: "", tipoMedia: "immagine",
                 media: fixture.writePicture("pagina.png", 64, 36) }
    }

    // How many sampled pixels of the grab are the slide's colour.
    function slidePixels(image, isSlide) {
        let count = 0
        for (let y = 2; y < image.height; y += 6) {
            for (let x = 2; x < image.width; x += 6) {
                if (isSlide(image.pixel(x, y)))
                    ++count
            }
        }
        return count
    }

    function isRed(c) {
        return c.r > 0.8 && c.g < 0.2 && c.b < 0.2
    }

    // The picture written by the fixture is dark cyan.
    function isCyan(c) {
        return c.r < 0.15 && c.g > 0.4 && c.b > 0.4 && Math.abs(c.g - c.b) < 0.1
    }

    function texts(item, found) {
        found = found || {}
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "text" && child.visible && child.text !== undefined)
                found[String(child.text)] = child
            texts(child, found)
        }
        return found
    }

    function shadowOf(label) {
        return findChild(label.parent, "textShadow")
    }

    function initTestCase() {
        fixture.stepAnimations()
    }

    function init() {
        if (Live.logoOn)
            fixture.toggleLogo()
        if (!Live.outputOn)
            Show.toggleOutput()
        fixture.clearText()
        fixture.clearBackground()
        Timers.onAudience = false
        activeBefore = Timers.activeId
        timerId = Timers.add("Predica", "durata", 90, "")
        Timers.activeId = timerId
    }

    function cleanup() {
        Timers.onAudience = false
        if (activeBefore !== "")
            Timers.activeId = activeBefore
        Timers.remove(timerId)
        fixture.clearText()
        fixture.clearBackground()
    }

    function test_slideGivesWayToTheTimer_data() {
        return [
            { tag: "song slide", slide: redSlide, isSlide: isRed },
            { tag: "picture or page", slide: pictureSlide, isSlide: isCyan }
        ]
    }

    function test_slideGivesWayToTheTimer(data) {
        const view = make()
        const layer = part(view, "text")
        const timer = part(view, "timerView")
        fixture.showText(data.slide())
        // A picture loads on its own thread: its slide comes when it has.
        tryVerify(() => slidePixels(grabImage(view), data.isSlide) > 100, defaultWaitMs,
                  "the slide is on air")
        verify(fixture.waitForRest(ground))

        Timers.onAudience = true
        tryCompare(timer, "opacity", 1)
        tryCompare(layer, "opacity", 0)
        verify(fixture.waitForRest(ground))
        const withTimer = grabImage(view)
        compare(slidePixels(withTimer, data.isSlide), 0, "nothing of the slide under the timer")
        verify(texts(timer)[Timers.display], "the timer is drawn")

        // A slide taken while the timer shows waits under it too.
        fixture.showText({ key: "L1/altro", testo: "Altro",
                           template: redSlide().template })
        verify(fixture.waitForRest(ground))
        compare(slidePixels(grabImage(view), isRed), 0, "a new slide stays under the timer")

        Timers.onAudience = false
        tryCompare(timer, "visible", false)
        tryCompare(layer, "opacity", 1)
        verify(fixture.waitForRest(ground))
        verify(slidePixels(grabImage(view), isRed) > 100, "the slide is back")
    }

    // The timer's template: "#FFFFFF" with a shadow and "#F2C14E" for its name over a dark
    // background; "#1F1F1F" and "#B7791F" without shadows over a light one.
    function test_timerColoursFollowTheBackground_data() {
        return [
            { tag: "light", tone: "chiaro", timer: "#1f1f1f", name: "#b7791f", shadow: false },
            { tag: "dark", tone: "scuro", timer: "#ffffff", name: "#f2c14e", shadow: true },
            { tag: "none", tone: "", timer: "#ffffff", name: "#f2c14e", shadow: true }
        ]
    }

    function test_timerColoursFollowTheBackground(data) {
        const view = make()
        if (data.tone !== "")
            fixture.setBackgroundMap({ key: "alba", tono: data.tone,
                                       url: fixture.writePicture("alba.png", 32, 18) })
        compare(Live.backgroundLight, data.tone === "chiaro")
        fixture.showText(redSlide())
        Timers.onAudience = true
        const timer = part(view, "timerView")
        tryCompare(timer, "opacity", 1)
        const drawn = texts(timer)
        const time = drawn[Timers.display]
        const title = drawn["Predica"]
        verify(time, Object.keys(drawn).join(" | "))
        verify(title, Object.keys(drawn).join(" | "))
        compare(String(time.color), data.timer)
        compare(String(title.color), data.name)
        compare(shadowOf(time).wanted, data.shadow)
        compare(shadowOf(title).wanted, data.shadow)

        // The tone of the background on air changes under a timer that shows.
        if (data.tone !== "") {
            fixture.setBackgroundMap({ key: "sera", tono: data.tone === "chiaro" ? "scuro" : "chiaro",
                                       url: fixture.writePicture("sera.png", 32, 18) })
            compare(String(time.color), data.tone === "chiaro" ? "#ffffff" : "#1f1f1f")
            compare(shadowOf(time).wanted, !data.shadow)
        }
    }
}
