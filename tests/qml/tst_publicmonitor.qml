import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

// The audience monitor's layers against the real on-air state: which of them show for each
// background, text, logo and output state, and what the live input and the slide are given.
PatientTestCase {
    id: testCase
    name: "PublicMonitor"
    when: windowShown

    property string picture: ""

    Window {
        id: ground
        width: 320
        height: 180
        visible: true
    }

    Component {
        id: monitorComponent
        PublicMonitor {
            anchors.fill: parent
        }
    }

    function make(props) {
        const monitor = createTemporaryObject(monitorComponent, ground.contentItem, props || {})
        verify(monitor)
        return monitor
    }

    function slide(more) {
        return Object.assign({ key: "L1/a", testo: "In onda", tipoMedia: "", media: "",
                               template: { elementi: [{ tipo: "testo", contenuto: "{testo}",
                                                        x: 0, y: 0, w: 1920, h: 1080 }] } },
                             more || {})
    }

    function background(kind) {
        switch (kind) {
        case "picture":
            return { key: "alba", url: picture, miniatura: picture, tono: "chiaro" }
        case "input":
            return { key: "__ingresso2__", url: "quorvella:ingresso:2", miniatura: "" }
        case "logo":
            return { key: "__logo__", url: "quorvella:logo", miniatura: "" }
        }
        return {}
    }

    function initTestCase() {
        picture = fixture.writePicture("alba.png", 160, 90)
    }

    function init() {
        if (Live.logoOn)
            fixture.toggleLogo()
        if (!Live.outputOn)
            Show.toggleOutput()
        fixture.clearText()
        fixture.clearBackground()
        Show.clearMessages()
    }

    // Which layers show: thumbnail, input, slide, logo cover, off cover and its text.
    function test_layers_data() {
        return [
            { tag: "nothing on air", shown: [false, false, false, false, false, false] },
            { tag: "picture background and text", bg: "picture", text: true,
              shown: [true, false, true, false, false, false] },
            { tag: "text cleared", bg: "picture", text: true, clear: true,
              shown: [true, false, false, false, false, false] },
            { tag: "logo background has no input", bg: "logo",
              shown: [true, false, false, false, false, false] },
            { tag: "input 2", bg: "input", text: true,
              shown: [false, true, true, false, false, false] },
            { tag: "input 2 without inputs", bg: "input", props: { showInputs: false },
              shown: [false, false, false, false, false, false] },
            { tag: "text only", bg: "picture", text: true, props: { textOnly: true },
              shown: [false, false, true, false, false, false] },
            { tag: "text only with input", bg: "input", props: { textOnly: true },
              shown: [false, false, false, false, false, false] },
            { tag: "logo", bg: "picture", text: true, logo: true,
              shown: [false, false, false, true, false, false] },
            { tag: "output off", text: true, off: true,
              shown: [false, false, true, false, true, true] },
            { tag: "output off with the logo", logo: true, off: true,
              shown: [false, false, false, false, true, true] },
            { tag: "output off, small", off: true, props: { small: true },
              shown: [false, false, false, false, true, false] }
        ]
    }

    function test_layers(data) {
        const monitor = make(data.props)
        if (data.bg)
            fixture.setBackgroundMap(background(data.bg))
        if (data.text)
            fixture.showText(slide())
        if (data.clear)
            fixture.clearText()
        if (data.logo)
            fixture.toggleLogo()
        if (data.off)
            Show.toggleOutput()
        const names = ["backgroundThumb", "inputLoader", "slide", "logoCover", "offCover",
                       "offText"]
        const shown = names.map(name => {
            const item = findChild(monitor, name)
            return name === "inputLoader" ? item.active : item.visible
        })
        compare(shown, data.shown)
    }

    function test_inputBg_data() {
        return [
            { tag: "input 2", url: "quorvella:ingresso:2", input: 2 },
            { tag: "input 4", url: "quorvella:ingresso:4", input: 4 },
            { tag: "logo", url: "quorvella:logo", input: 0 },
            { tag: "picture", url: "file:///sfondi/ingresso:3.png", input: 0 },
            { tag: "none", url: "", input: 0 }
        ]
    }

    function test_inputBg(data) {
        const monitor = make()
        fixture.setBackground(data.tag, data.url)
        compare(monitor.inputBg, data.input)
    }

    function test_inputViewSettings_data() {
        return [
            { tag: "normal", small: false },
            { tag: "small", small: true }
        ]
    }

    function test_inputViewSettings(data) {
        const monitor = make({ small: data.small })
        fixture.setBackgroundMap(background("input"))
        const view = findChild(monitor, "inputLoader").item
        verify(view)
        compare(view.input, 2)
        compare(view.maxFps, 15)
        compare(view.preview, !data.small)
        verify(view.running)
        compare(view.width, monitor.width)
    }

    function test_slideSettings_data() {
        return [
            { tag: "monitor", props: {}, onLight: true, inputs: true },
            { tag: "without inputs", props: { showInputs: false }, onLight: true, inputs: false },
            { tag: "text only", props: { textOnly: true }, onLight: false, inputs: false }
        ]
    }

    function test_slideSettings(data) {
        const monitor = make(data.props)
        fixture.setBackgroundMap(background("picture"))
        verify(Live.backgroundLight)
        fixture.showText(slide())
        const view = findChild(monitor, "slide")
        compare(view.content.testo, "In onda")
        compare(view.template.elementi.length, 1)
        compare(view.onLight, data.onLight)
        compare(view.showInputs, data.inputs)
        verify(!view.playMedia)

        // A slide map without a template draws on an empty one.
        fixture.showText({ key: "L1/b", testo: "Senza" })
        compare(Object.keys(view.template).length, 0)
    }

    function texts(item, found) {
        if (item.text !== undefined && item.visible)
            found.push(String(item.text))
        for (let i = 0; i < item.children.length; ++i)
            texts(item.children[i], found)
        return found
    }

    function test_audienceMessageNeverShows() {
        const monitor = make()
        fixture.showText(slide())
        Show.showMessage("Benvenuti al convegno", true, true)
        compare(Live.audienceMessage, "Benvenuti al convegno")
        const shown = texts(monitor, [])
        verify(shown.indexOf("In onda") >= 0, shown)
        verify(shown.every(t => t.indexOf("Benvenuti") < 0), shown)
    }
}
