import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The director window beside the audience window, as the operator works them: a click on the
// board's first slide puts its text on the audience window, F12 then covers it with the logo.
PatientTestCase {
    id: testCase
    name: "DirectorAndAudience"
    when: windowShown

    property var control: null
    property var audience: null

    Component {
        id: controlComponent
        Control {}
    }

    Component {
        id: audienceComponent
        Output { width: 960; height: 540; visible: true }
    }

    function initTestCase() {
        // The slide templates a new library gets, so the slide has a text box to show in.
        fixture.seedFirstRun()
        Show.selectScaletta(0)
        Show.selectItem("L1")
        const seeded = Show.templates.find(t => t.uso === "slide" && t.id !== "base")
        verify(seeded)
        Show.setItemTemplate("L1", seeded.id)
        if (!Live.outputOn)
            Show.toggleOutput()
        // One pair of windows for the whole file: temporary ones would go after this function.
        audience = audienceComponent.createObject(testCase)
        control = controlComponent.createObject(testCase)
        control.requestActivate()
        tryCompare(control, "active", true)
    }

    function cleanupTestCase() {
        control.destroy()
        audience.destroy()
    }

    function grab(window, name) {
        const picture = Settle.rest(testCase, window)
        picture.save(fixture.pngPath("pair-" + name))
        return picture
    }

    // Share of the picture's pixels brighter than mid grey: the white text of a slide.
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

    function test_clickOnTheFirstSlideThenLogo() {
        compare(control.title, "Brevano")
        compare(control.width, 1440)
        compare(control.height, 900)
        compare(audience.title, "Brevano · Pubblico")
        grab(control, "control-start")
        compare(brightShare(grab(audience, "audience-start")), 0)

        const thumb = findChild(findChild(control, "grid").itemAtIndex(0), "slideThumb")
        mouseClick(thumb)
        verify(Live.textOn)
        compare(Live.text.testo, "Benvenuti")
        grab(control, "control-taken")
        verify(brightShare(grab(audience, "audience-taken")) > 0)

        fixture.keyClick(control, Qt.Key_F12, Qt.NoModifier)
        verify(Live.logoOn)
        const logo = grab(audience, "audience-logo")
        // The logo cover is logo black, not the slide's text.
        verify(Qt.colorEqual(logo.pixel(20, 20), "#0B0C0E"), String(logo.pixel(20, 20)))
        fixture.keyClick(control, Qt.Key_F12, Qt.NoModifier)
    }
}
