import QtQuick
import QtQuick.Window
import QtTest
import ".."
import "settle.js" as Settle
import Quorvella

// The audience picture as OpenGL draws it: nothing on air draws nothing, the logo cover with and
// without the wordmark, and the audience window's black bands around a 16:9 picture in windows
// of three shapes. Saved for a person to look at.
Rectangle {
    id: root

    width: 700
    height: 420
    color: "#303030"

    ProgramView {
        id: view
        x: 10
        y: 10
        width: 640
        height: 360
    }

    Component {
        id: outputComponent
        Output {}
    }

    PatientTestCase {
        id: testCase
        name: "ProgramViewPixels"
        when: windowShown

        function init() {
            if (Live.logoOn)
                fixture.toggleLogo()
            Live.logoBlack = false
            fixture.setLogoUrl("")
            fixture.clearText()
            fixture.clearBackground()
            Show.clearMessages()
            if (!Live.outputOn)
                Show.toggleOutput()
            tryCompare(findChild(view, "logoCover"), "visible", false)
        }

        function same(image, x, y, colour, what) {
            compare(String(image.pixel(x, y)), colour, what + " at " + x + "," + y)
        }

        // Rows [from, to) of the picture hold only that colour, sampled every 7 pixels.
        function rowsAre(image, from, to, colour, what) {
            for (let y = from; y < to; y += Math.max(1, Math.min(7, to - 1 - y)))
                for (let x = 0; x < image.width; x += 7)
                    same(image, x, y, colour, what)
        }

        // How many pixels of the rows [from, to) are nearly white.
        function lightPixels(image, from, to) {
            let count = 0
            for (let y = from; y < to; ++y) {
                for (let x = 0; x < image.width; x += 2) {
                    const c = image.pixel(x, y)
                    if (c.r > 0.85 && c.g > 0.85 && c.b > 0.85)
                        ++count
                }
            }
            return count
        }

        function logoOn(item) {
            fixture.toggleLogo()
            tryCompare(findChild(item, "logoCover"), "opacity", 1)
            tryCompare(findChild(item, "logoPicture"), "status", Image.Ready)
        }

        function test_nothingOnAirDrawsNothing() {
            const image = Settle.rest(testCase, view)
            for (const [x, y] of [[0, 0], [320, 180], [639, 359], [100, 300]])
                same(image, x, y, "#303030", "the ground shows through")
        }

        function test_logoCover_data() {
            return [
                { tag: "built-in", name: "programview-logo", wordmark: true },
                { tag: "event logo", name: "programview-eventlogo", event: true,
                  wordmark: false },
                { tag: "logo black", name: "programview-logoblack", black: true,
                  wordmark: false }
            ]
        }

        function test_logoCover(data) {
            if (data.event)
                fixture.setLogoUrl(fixture.writePicture("evento.png", 80, 80))
            Live.logoBlack = !!data.black
            logoOn(view)
            const image = Settle.rest(testCase, view)
            image.save(fixture.pngPath(data.name))
            same(image, 2, 2, "#0b0c0e", "the cover")
            same(image, 637, 357, "#0b0c0e", "the cover")
            // The picture is 0.28 of the height; the wordmark sits below it in the column.
            const picture = findChild(view, "logoPicture")
            const pictureBottom = Math.round(picture.mapToItem(view, 0, picture.height).y)
            const below = lightPixels(image, pictureBottom + 2, 360)
            compare(below > 20, data.wordmark, below + " light pixels below the logo")
            if (data.black)
                rowsAre(image, 0, 360, "#0b0c0e", "plain cover")
            else if (data.event)
                same(image, 320, Math.round(picture.mapToItem(view, 0, picture.height / 2).y),
                     "#008080", "the event logo in the middle")
        }

        function test_outputOffCoversTheLogo() {
            logoOn(view)
            Show.toggleOutput()
            tryCompare(findChild(view, "offCover"), "opacity", 1)
            let image = Settle.rest(testCase, view)
            image.save(fixture.pngPath("programview-off"))
            rowsAre(image, 0, 360, "#000000", "black over the logo cover")
            Show.toggleOutput()
            tryCompare(findChild(view, "offCover"), "visible", false)
            image = Settle.rest(testCase, view)
            same(image, 2, 2, "#0b0c0e", "the logo cover again")
            verify(lightPixels(image, 0, 360) > 20, "with its wordmark")
        }

        function test_audienceMessage() {
            Show.showMessage("Spegnete i telefoni", false, true)
            const band = findChild(view, "msgView")
            tryCompare(band, "opacity", 1)
            const image = Settle.rest(testCase, view)
            image.save(fixture.pngPath("programview-message"))
            // The message template's band: the last 150 of 1080 canvas rows.
            verify(lightPixels(image, 315, 360) > 50, "the message's text in the band")
            compare(lightPixels(image, 0, 300), 0, "nothing above the band")
        }

        function test_audienceWindow_data() {
            return [
                { tag: "1024×768", w: 1024, h: 768, band: 96, sides: false },
                { tag: "1920×1200", w: 1920, h: 1200, band: 60, sides: false },
                { tag: "2560×1080", w: 2560, h: 1080, band: 320, sides: true }
            ]
        }

        function bands(image, data, what) {
            if (!data.sides) {
                rowsAre(image, 0, data.band, "#000000", what + ", top band")
                rowsAre(image, data.h - data.band, data.h, "#000000", what + ", bottom band")
                return
            }
            for (let y = 0; y < data.h; y += 9) {
                for (const x of [0, data.band / 2, data.band - 1, data.w - data.band,
                                 data.w - 1]) {
                    same(image, x, y, "#000000", what + ", side band")
                }
            }
        }

        function test_audienceWindow(data) {
            const output = createTemporaryObject(outputComponent, testCase,
                                                 { width: data.w, height: data.h })
            output.show()
            Settle.frames(testCase, output, 1)
            logoOn(output.contentItem)
            let image = Settle.rest(testCase, output.contentItem)
            const size = data.w + "x" + data.h
            image.save(fixture.pngPath("output-" + size + "-logo"))
            bands(image, data, "logo")
            const left = data.sides ? data.band : 0
            const top = data.sides ? 0 : data.band
            same(image, left + 1, top, "#0b0c0e", "first row of the cover")
            same(image, left + 1, data.h - top - 1, "#0b0c0e", "last row of the cover")

            fixture.toggleLogo()
            fixture.seedFirstRun()
            // An element reaching beyond the canvas is cut at the picture's edge.
            const templ = Show.templateData("vesk")
            templ.elementi = templ.elementi.concat([{ tipo: "rettangolo", x: -200, y: -200,
                                                      w: 2320, h: 300, colore: "#E04040" }])
            fixture.showText({ key: "s1", testo: "Santo, santo, santo\nil Signore Dio",
                               riferimento: "Isaia 6:3", template: templ, tipoMedia: "" })
            const textLayer = findChild(output.contentItem, "text")
            tryVerify(() => findChild(textLayer, "sb").opacity === 1)
            tryCompare(findChild(output.contentItem, "logoCover"), "visible", false)
            image = Settle.rest(testCase, output.contentItem)
            image.save(fixture.pngPath("output-" + size + "-slide"))
            bands(image, data, "slide")
            same(image, left + 4, top + 4, "#e04040", "the element inside the picture")
        }
    }
}
