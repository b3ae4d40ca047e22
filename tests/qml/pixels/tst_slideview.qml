import QtQuick
import QtTest
import ".."
import "settle.js" as Settle
import Quorvella

// Whole slides as OpenGL draws them: a seeded template scaled into a 16:9 box and into a square
// one (bands above and below), and a video's poster. Saved for a person to look at.
Rectangle {
    id: root

    width: 1000
    height: 700
    color: "#303030"

    readonly property var sample: ({ testo: "Santo, santo, santo\nil Signore Dio",
                                     riferimento: "Isaia 6:3" })

    SlideView {
        id: wide
        width: 640
        height: 360
    }

    SlideView {
        id: square
        x: 660
        width: 320
        height: 320
    }

    SlideView {
        id: poster
        y: 380
        width: 320
        height: 180
        content: ({ tipoMedia: "video", media: "file:///media/mia%20clip.mp4", locandina: "",
                    stile: { inizio: 5000, fine: 20000, loop: true } })
    }

    PatientTestCase {
        id: testCase
        name: "SlideViewPixels"
        when: windowShown

        function test_seededSlide() {
            fixture.seedFirstRun()
            const templ = Show.templateData("vesk")
            wide.template = templ
            wide.content = root.sample
            square.template = templ
            square.content = root.sample
            Settle.rest(testCase, root)

            const image = grabImage(wide)
            image.save(fixture.pngPath("slideview-wide"))
            const band = grabImage(square)
            band.save(fixture.pngPath("slideview-square"))
            // The square view draws nothing above the canvas: the ground shows through.
            compare(String(band.pixel(160, 10)), String(root.color))
            grabImage(poster).save(fixture.pngPath("slideview-poster"))
        }
    }
}
