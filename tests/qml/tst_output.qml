import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

// The audience window: the 16:9 picture in a window of any shape, failure reports only while it
// is seen, the frame toggle and the frame-rate overlay.
PatientTestCase {
    id: testCase
    name: "Output"
    when: windowShown

    Component {
        id: outputComponent
        Output {}
    }

    function make(props) {
        const output = createTemporaryObject(outputComponent, testCase, props || {})
        verify(output)
        return output
    }

    function part(item, name) {
        const found = findChild(item.contentItem, name)
        verify(found, name)
        return found
    }

    function test_title() {
        compare(make().title, "Brevano · Pubblico")
    }

    function test_letterbox_data() {
        return [
            { tag: "1920×1200", w: 1920, h: 1200, x: 0, y: 60, pw: 1920, ph: 1080 },
            { tag: "1024×768", w: 1024, h: 768, x: 0, y: 96, pw: 1024, ph: 576 },
            { tag: "2560×1080", w: 2560, h: 1080, x: 320, y: 0, pw: 1920, ph: 1080 },
            { tag: "1920×1080", w: 1920, h: 1080, x: 0, y: 0, pw: 1920, ph: 1080 },
            // Real numbers: half and quarter pixels stay.
            { tag: "1000×700", w: 1000, h: 700, x: 0, y: 68.75, pw: 1000, ph: 562.5 },
            { tag: "801×300", w: 801, h: 300, x: 133.8333333, y: 0, pw: 533.3333333, ph: 300 }
        ]
    }

    function test_letterbox(data) {
        const output = make({ width: data.w, height: data.h })
        const program = part(output, "program")
        fuzzyCompare(program.x, data.x, 1e-6)
        fuzzyCompare(program.y, data.y, 1e-6)
        fuzzyCompare(program.width, data.pw, 1e-6)
        fuzzyCompare(program.height, data.ph, 1e-6)
        verify(program.clip)
        verify(program.followOutputOn && program.playMedia && program.showInputs)
    }

    function test_reportsOnlyWhileVisible() {
        const output = make({ width: 320, height: 180, visible: false })
        const program = part(output, "program")
        verify(!program.reportFailures)
        output.show()
        tryCompare(program, "reportFailures", true)
        compare(part(output, "background").reportFailures, true)
        output.hide()
        tryCompare(program, "reportFailures", false)
    }

    function test_backgroundShowingAlias() {
        const output = make({ width: 320, height: 180 })
        const program = part(output, "program")
        compare(output.backgroundShowing, program.backgroundShowing)
        fixture.setBackground("finestra", fixture.writePicture("finestra.png", 32, 18))
        tryCompare(output, "backgroundShowing", true, 60000)
        fixture.clearBackground()
        verify(!output.backgroundShowing)
    }

    function test_statsBeforeTheFirstSecond() {
        const output = make({ width: 320, height: 180 })
        const stats = part(output, "stats")
        verify(!stats.visible)
        output.showStats = true
        verify(stats.visible)
        compare(stats.text, "0.0 fps · saltati 0")
        compare(String(stats.color), "#7cffb2")
        compare(stats.font.pixelSize, 14)
        compare(stats.x, 12)
        compare(stats.y, 12)
        // Menlo where it is installed, else a monospace face: digits keep their width.
        verify(stats.fontInfo.family === "Menlo" || /mono/i.test(stats.fontInfo.family),
               stats.fontInfo.family)
    }

    function test_continuousChangesEveryFrame() {
        const output = make({ width: 64, height: 36 })
        const toggle = part(output, "frameToggle")
        output.show()
        waitForRendering(output.contentItem)
        // That the frames meanwhile leave it as it is is the check.
        wait(100)
        compare(toggle.opacity, 1, "still without continuous")
        output.continuous = true
        tryVerify(() => toggle.opacity === 0.99, 60000)
        tryVerify(() => toggle.opacity === 1, 60000)
        compare(toggle.width * toggle.height, 1)
        compare(toggle.x + toggle.y, 0)
        const children = output.contentItem.children
        let order = []
        for (let i = 0; i < children.length; ++i)
            order.push(children[i].objectName)
        verify(order.indexOf("frameToggle") > order.indexOf("program"), "above the program")
    }
}
