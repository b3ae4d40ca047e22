import QtQuick
import QtQuick.Window
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// What the stage and video-mixer windows, the video mixer's key and transparency, and the
// audience monitor really draw, as the output manager places the windows. The PNGs are kept.
Rectangle {
    id: root

    width: 480
    height: 270
    color: "#204060"

    function neutral(c) {
        return Math.abs(c.r - c.g) < 0.02 && Math.abs(c.g - c.b) < 0.02
    }

    function sameColour(c, hex) {
        const w = Qt.color(hex)
        return Math.abs(c.r - w.r) < 0.02 && Math.abs(c.g - w.g) < 0.02
               && Math.abs(c.b - w.b) < 0.02
    }

    RegiaView {
        id: alpha
        x: 0
        y: 0
        width: 480
        height: 270
        mode: "alfa"
        visible: false
    }

    PublicMonitor {
        id: monitor
        x: 0
        y: 0
        width: 320
        height: 180
        visible: false
    }

    PatientTestCase {
        id: testCase
        name: "OutputViews"
        when: windowShown

        property var stage: null
        property var regia: null

        function slide(text, more) {
            return Object.assign({ key: "L1/" + text, testo: text, riferimento: "Salmo 23",
                                   tipoMedia: "", media: "", template: {} }, more || {})
        }

        function initTestCase() {
            Settings.outputStage = "finestra"
            Settings.outputRegia = "finestra"
            Settings.regiaTemplate = "regia"
            Settings.stageTemplate = "palco"
            Live.textFadeMs = 0
            verify(fixture.createOutputs())
            stage = fixture.outputWindow("Brevano · Palco")
            regia = fixture.outputWindow("Brevano · Regia")
        }

        function cleanupTestCase() {
            fixture.dropOutputs()
        }

        function init() {
            if (Live.logoOn)
                fixture.toggleLogo()
            if (!Live.outputOn)
                Show.toggleOutput()
            fixture.clearText()
            Show.clearMessages()
            Settings.regiaMode = "nero"
            // The logo's fade of the video-mixer text has ended.
            tryCompare(findChild(regia.contentItem, "textItem"), "opacity", 1, 60000)
        }

        function test_windowsAtTheirPlace() {
            for (const window of [stage, regia]) {
                verify(window.visible, window.title)
                tryCompare(window, "width", 720)
                tryCompare(window, "height", 405)
            }
        }

        function test_stageMessageBand() {
            const bottom = () => grabImage(stage.contentItem).pixel(20, 395)
            const top = () => grabImage(stage.contentItem).pixel(360, 250)
            tryVerify(() => sameColour(bottom(), "#000000"), 60000, "no band without a message")
            Show.showMessage("Due minuti", true, false)
            tryVerify(() => sameColour(bottom(), "#E5484D"), 60000, "the band along the bottom")
            verify(!sameColour(top(), "#E5484D"))
            const image = grabImage(stage.contentItem)
            image.save(fixture.pngPath("stage-message"))
            Show.clearMessages()
            tryVerify(() => sameColour(bottom(), "#000000"), 60000, "the band goes with the message")
        }

        function test_greenEdgeToEdge() {
            Settings.regiaMode = "verde"
            const grab = () => grabImage(regia.contentItem)
            const corners = [[0, 0], [719, 0], [0, 404], [719, 404], [360, 340]]
            tryVerify(() => corners.every(([x, y]) => sameColour(grab().pixel(x, y), "#00B140")),
                      3000, "green to every corner")

            fixture.showText(slide("Il Signore è il mio pastore"))
            tryVerify(() => !sameColour(grab().pixel(360, 370), "#00B140"), 60000,
                      "the template's band over the green")
            const image = grab()
            image.save(fixture.pngPath("regia-verde"))
            verify(corners.slice(0, 4).every(([x, y]) => sameColour(image.pixel(x, y), "#00B140")))
            // Band "#0B0C0E" at 82 % over green, left of its text.
            const band = image.pixel(70, 350)
            verify(band.g < 0.3 && band.r < 0.1, band)

            // A picture slide is not shown: the text goes and the green is whole again.
            fixture.showText(slide("", { tipoMedia: "immagine", media: fixture.writePicture(
                                             "foto.png", 64, 36) }))
            tryVerify(() => sameColour(grab().pixel(70, 350), "#00B140"))
            grab().save(fixture.pngPath("regia-verde-immagine"))
        }

        function test_keyMaskIsWhiteOnBlack() {
            Settings.regiaMode = "maschera"
            fixture.showText(slide("Il Signore è il mio pastore"))
            const grab = () => grabImage(regia.contentItem)
            tryVerify(() => grab().pixel(70, 350).r > 0.7, 60000, "the band comes out light")
            const image = grab()
            image.save(fixture.pngPath("regia-maschera"))
            let bright = 0
            for (let y = 0; y < 405; y += 3) {
                for (let x = 0; x < 720; x += 3) {
                    const c = image.pixel(x, y)
                    verify(neutral(c), "pixel " + x + "," + y + " is " + c)
                    if (c.r > 0.95)
                        ++bright
                }
            }
            verify(bright > 50, "white pixels: " + bright)
            verify(sameColour(image.pixel(360, 100), "#000000"))
        }

        function test_alphaIsTransparentWhereNothingIsDrawn() {
            alpha.visible = true
            fixture.showText(slide("Il Signore è il mio pastore"))
            Settle.rest(testCase, alpha)
            let image = fixture.grabOffScreen(alpha)
            fixture.savePicture(image, "regia-alfa")
            compare(fixture.pixelOf(image, 10, 10).a, 0)
            compare(fixture.pixelOf(image, 240, 60).a, 0)
            verify(fixture.pixelOf(image, 46, 230).a > 0.7, "the band")

            fixture.toggleLogo()
            // The first sample that still shows, "" once the logo has covered all of it.
            const shown = () => {
                const picture = fixture.grabOffScreen(alpha)
                if (!picture)
                    return "no picture"
                for (let y = 0; y < 270; y += 4) {
                    for (let x = 0; x < 480; x += 4) {
                        if (fixture.pixelOf(picture, x, y).a !== 0)
                            return x + "," + y
                    }
                }
                return ""
            }
            // Up to a minute by the clock: each look grabs and reads the whole picture.
            const deadline = Date.now() + 60000
            let left = shown()
            while (left !== "" && Date.now() < deadline) {
                wait(50)
                left = shown()
            }
            compare(left, "", "the logo leaves the alpha empty")
            alpha.visible = false
        }

        function test_programStaysWithTheAudienceOff() {
            Settings.regiaMode = "programma"
            fixture.showText(slide("Programma", { template: { elementi: [
                { tipo: "rettangolo", x: 0, y: 0, w: 1920, h: 1080, colore: "#3366CC" }] } }))
            const grab = () => grabImage(regia.contentItem)
            tryVerify(() => sameColour(grab().pixel(360, 200), "#3366CC"))
            Show.toggleOutput()
            // A darkening would be a fade under way: the window at rest has ended it.
            const image = Settle.rest(testCase, regia.contentItem)
            image.save(fixture.pngPath("regia-programma-spento"))
            verify(sameColour(image.pixel(360, 200), "#3366CC"), "not darkened")
            verify(sameColour(image.pixel(0, 0), "#3366CC"))
        }

        function count(image, width, height, test) {
            let n = 0
            for (let y = 0; y < height; y += 2) {
                for (let x = 0; x < width; x += 2) {
                    if (test(image.pixel(x, y)))
                        ++n
                }
            }
            return n
        }

        function test_monitorCovers() {
            monitor.visible = true
            const live = c => c.r > 0.6 && c.g < 0.5 && c.b < 0.5
            fixture.showText(slide("Testo"))
            Show.toggleOutput()
            let image = Settle.rest(testCase, monitor)
            image.save(fixture.pngPath("monitor-spento"))
            verify(count(image, 320, 180, live) > 10, "DIRETTA SPENTA")
            verify(sameColour(image.pixel(2, 2), "#000000"))
            monitor.small = true
            compare(count(Settle.rest(testCase, monitor), 320, 180, live), 0)
            monitor.small = false

            Show.toggleOutput()
            fixture.toggleLogo()
            image = Settle.rest(testCase, monitor)
            image.save(fixture.pngPath("monitor-logo"))
            verify(sameColour(image.pixel(2, 2), "#0B0C0E"))
            verify(count(image, 320, 180, c => c.r > 0.5 && c.g > 0.5) > 10, "the logo icon")
            monitor.visible = false
        }
    }
}
