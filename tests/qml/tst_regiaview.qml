import QtQuick
import QtQuick.Window
import QtTest
import Quorvella
import "fades.js" as Fades

// The video-mixer view and window against the real on-air state: the modes, the template it
// imposes, the logo fade, media slides in the text modes, and the view as an off-screen root.
PatientTestCase {
    id: testCase
    name: "RegiaView"
    when: windowShown

    Window {
        id: ground
        width: 480
        height: 270
        visible: true
    }

    Component {
        id: viewComponent
        RegiaView {
            anchors.fill: parent
        }
    }

    Component {
        id: rootComponent
        RegiaView {}
    }

    Component {
        id: windowComponent
        Regia {
            width: 320
            height: 180
        }
    }

    function make(props) {
        const view = createTemporaryObject(viewComponent, ground.contentItem, props || {})
        verify(view)
        return view
    }

    function own(colour) {
        return { canvas: [1920, 1080],
                 elementi: [{ tipo: "rettangolo", x: 0, y: 0, w: 100, h: 100, colore: colour }] }
    }

    function slide(key, more) {
        return Object.assign({ key: key, testo: "Testo " + key, template: own("#112233"),
                               tipoMedia: "", media: "" }, more || {})
    }

    function views(view) {
        return [findChild(view, "sa"), findChild(view, "sb")]
    }

    // The fades step on the animation clock: a busy machine shows each more slowly, never fewer
    // of its steps.
    function initTestCase() {
        fixture.stepAnimations()
    }

    function init() {
        Live.textFadeMs = 100
        if (Live.logoOn)
            fixture.toggleLogo()
        if (!Live.outputOn)
            Show.toggleOutput()
        fixture.clearText()
        Settings.regiaMode = "nero"
        Settings.regiaTemplate = "regia"
    }

    function test_modes_data() {
        return [
            { tag: "nero", colour: "#000000", textMode: true, layer: false },
            { tag: "verde", colour: "#00b140", textMode: true, layer: false },
            { tag: "maschera", colour: "#000000", textMode: true, layer: true },
            { tag: "alfa", colour: "#00000000", textMode: true, layer: false },
            { tag: "programma", colour: "#000000", textMode: false, layer: false },
            { tag: "Verde", colour: "#000000", textMode: true, layer: false },
            { tag: "", colour: "#000000", textMode: true, layer: false }
        ]
    }

    function test_modes(data) {
        const view = make({ mode: data.tag })
        compare(view.color.toString(), data.colour)
        compare(view.textMode, data.textMode)
        const text = findChild(view, "textItem")
        compare(text.visible, data.textMode)
        compare(text.layer.enabled, data.layer)
    }

    function test_textLayerSettings() {
        const view = make()
        const layer = findChild(view, "textLayer")
        verify(layer.textOnly)
        verify(!layer.showInputs)
        verify(!layer.playMedia)
        verify(!layer.onLight)
        compare(layer.template, view.tpl)
        compare(layer.width, view.width)
    }

    function test_template_data() {
        return [
            { tag: "regia", id: "regia", name: "Sottopancia (Regia)", elements: 4 },
            { tag: "unknown", id: "sparito", name: undefined, elements: 0 }
        ]
    }

    function test_template(data) {
        const view = make({ templateId: data.id })
        compare(view.tpl.id, data.id)
        compare(view.tpl.nome, data.name)
        compare(view.tpl.elementi.length, data.elements)
        view.templateId = ""
        compare(view.tpl, null)
    }

    function test_templateEditRedrawsTheSlideOnAir() {
        const id = Show.newTemplate("Regia di prova")
        const view = make({ templateId: id })
        const [sa, sb] = views(view)
        fixture.showText(slide("a"))
        compare(sb.template.id, id)
        compare(sb.template.elementi.length, 1)

        const edited = Show.templateData(id)
        edited.elementi = []
        compare(Show.saveTemplate(id, edited), id)
        compare(view.tpl.elementi.length, 0)
        compare(sa.template.elementi.length, 0, "the slide on air came in again through it")
        compare(sa.content.key, "a")
        Show.deleteTemplate(id)
    }

    function test_ownTemplateWithoutId() {
        const view = make({ templateId: "" })
        const [sa, sb] = views(view)
        fixture.setBackgroundMap({ key: "chiaro", url: "file:///sfondi/chiaro.png", tono: "chiaro" })
        verify(Live.backgroundLight)
        fixture.showText(slide("a"))
        compare(sb.template.elementi[0].colore, "#112233")
        verify(!sb.onLight, "never the colours for light backgrounds")
        fixture.clearBackground()
    }

    function test_logoFadesTheTextAndKeepsTheColour_data() {
        return [
            { tag: "nero", colour: "#000000" },
            { tag: "verde", colour: "#00b140" },
            { tag: "alfa", colour: "#00000000" }
        ]
    }

    function test_logoFadesTheTextAndKeepsTheColour(data) {
        const view = make({ mode: data.tag })
        const text = findChild(view, "textItem")
        fixture.showText(slide("a"))
        compare(text.opacity, 1)
        const fade = Fades.record(fixture, text, "opacity")
        fixture.toggleLogo()
        tryVerify(() => text.opacity === 0)
        fade.stop()
        verify(Fades.faded(fade, 1, 0), "fading out: " + Fades.describe(fade))
        verify(Fades.tookItsTime(fade, 0, 400), "over its 400 ms: " + Fades.describe(fade))
        compare(view.color.toString(), data.colour)
        fixture.toggleLogo()
        tryCompare(text, "opacity", 1)
    }

    function test_mediaSlideFadesTheTextOut_data() {
        return [
            { tag: "picture", more: { tipoMedia: "immagine", media: "file:///foto.png" } },
            { tag: "video", more: { tipoMedia: "video", media: "file:///clip.mp4" } }
        ]
    }

    function test_mediaSlideFadesTheTextOut(data) {
        const view = make()
        const [sa, sb] = views(view)
        fixture.showText(slide("a"))
        tryCompare(sb, "opacity", 1)
        fixture.showText(slide("b", data.more))
        tryCompare(sb, "opacity", 0)
        compare(sa.opacity, 0, "nothing replaces it")
        compare(sa.content.key, undefined)
        fixture.showText(slide("c"))
        tryCompare(sa, "opacity", 1)
        compare(sa.content.key, "c")
    }

    function test_offScreenRootWithInitialProperties() {
        const view = createTemporaryObject(rootComponent, null,
                                           { mode: "alfa", templateId: "regia", playMedia: false,
                                             running: true, width: 1920, height: 1080 })
        verify(view)
        compare(view.color.toString(), "#00000000")
        const layer = findChild(view, "textLayer")
        compare(layer.width, 1920)
        compare(layer.height, 1080)
        compare(view.tpl.id, "regia")
        fixture.showText(slide("a"))
        compare(findChild(view, "sb").template.id, "regia")
        view.templateId = "base"
        compare(findChild(view, "sa").template.id, "base")
    }

    function test_windowFollowsSettingsAndVisibility() {
        const window = createTemporaryObject(windowComponent, testCase)
        verify(window)
        compare(window.title, "Brevano · Regia")
        compare(String(window.color), "#000000")
        const view = findChild(window.contentItem, "regiaView")
        compare(view.mode, "nero")
        compare(view.templateId, "regia")
        verify(!view.running)
        verify(!view.playMedia)

        window.visible = true
        tryVerify(() => view.running)
        verify(view.playMedia)
        compare(view.width, 320)
        compare(view.height, 180)
        Settings.regiaMode = "verde"
        Settings.regiaTemplate = ""
        compare(view.mode, "verde")
        compare(view.tpl, null)
        window.visible = false
        tryVerify(() => !view.running)
        verify(!view.playMedia)
    }

    function programs(item) {
        let found = item.followOutputOn !== undefined ? [item] : []
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(programs(item.children[i]))
        return found
    }

    function test_programExistsOnlyWhileShown() {
        const view = make({ mode: "programma", running: false })
        compare(programs(view).length, 0)
        view.running = true
        compare(programs(view).length, 1)
        const first = programs(view)[0]
        verify(!first.followOutputOn)
        verify(!first.showInputs)
        verify(!first.reportFailures)
        verify(first.playMedia)
        view.playMedia = false
        verify(!first.playMedia)
        compare(first.width, view.width)

        view.running = false
        compare(programs(view).length, 0)
        view.running = true
        compare(programs(view).length, 1)
        view.mode = "verde"
        compare(programs(view).length, 0)
    }

    function test_programIgnoresTheAudienceSwitch() {
        const view = make({ mode: "programma" })
        fixture.showText(slide("a"))
        const program = programs(view)[0]
        const cover = findChild(program, "offCover")
        const shown = Fades.record(fixture, cover, "visible")
        Show.toggleOutput()
        verify(!Live.outputOn)
        tryVerify(() => cover.opacity === 1)
        shown.stop()
        compare(shown.values, [false], "the audience switch never darkens it")
        verify(findChild(view, "program").visible)
    }

    function test_hiddenWindowKeepsNoProgram() {
        Settings.regiaMode = "programma"
        const window = createTemporaryObject(windowComponent, testCase)
        const view = findChild(window.contentItem, "regiaView")
        compare(programs(view).length, 0)
        window.visible = true
        tryCompare(view, "running", true)
        compare(programs(view).length, 1)
        window.visible = false
        tryCompare(view, "running", false)
        compare(programs(view).length, 0)
    }
}
