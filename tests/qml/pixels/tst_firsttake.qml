import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The audience window before its first take, as OpenGL draws it: the slide the next take brings
// is drawn once where the audience cannot see it, and the window says it is ready only after a
// frame has drawn it, so the first take finds the template's items, shadows and fonts made and
// only changes their text, as every later take does.
PatientTestCase {
    id: testCase
    name: "FirstTake"
    when: windowShown

    // A seeded slide template with a shadowed text, and another slide template to move to.
    property var shadowed: null
    property var other: null

    Component {
        id: audienceComponent
        Output { width: 960; height: 540; visible: true }
    }

    function initTestCase() {
        fixture.seedFirstRun()
        const slides = Show.templates.filter(t => t.uso === "slide")
                                     .map(t => Show.templateData(t.id))
                                     .filter(t => Array.isArray(t.elementi))
        const hasShadow = t => t.elementi.some(e => e.ombra === true)
        shadowed = slides.find(hasShadow)
        other = slides.find(t => !hasShadow(t) && t.elementi.some(e => e.tipo === "testo"))
        verify(shadowed, "a seeded template with a text shadow")
        verify(other, "another seeded slide template")
        if (!Live.outputOn)
            Show.toggleOutput()
    }

    function init() {
        fixture.clearText()
        Show.selectScaletta(0)
        Show.selectItem("L1")
        Show.setItemTemplate("L1", shadowed.id)
        compare(Show.currentTemplate.id, shadowed.id)
    }

    function views(audience) {
        const layer = findChild(audience.contentItem, "text")
        verify(layer)
        return [findChild(layer, "sa"), findChild(layer, "sb")]
    }

    // The template's elements a view holds, and each text's shadow effect as made.
    function made(view) {
        const elements = findChild(view, "templateElements")
        const items = []
        for (let i = 0; i < elements.count; ++i)
            items.push(elements.itemAt(i))
        return items
    }

    function shadowsMade(view) {
        let shadows = 0
        for (const element of made(view)) {
            const shadow = findChild(element, "textShadow")
            if (!shadow || !shadow.visible)
                continue
            // The effect's loader has made it.
            for (let i = 0; i < shadow.children.length; ++i) {
                if (shadow.children[i].item)
                    ++shadows
            }
        }
        return shadows
    }

    // Pixels of the picture brighter than mid grey, sampled every 6 pixels: the slide's text.
    function bright(picture) {
        let count = 0
        for (let x = 0; x < picture.width; x += 6) {
            for (let y = 0; y < picture.height; y += 6) {
                const c = Qt.color(String(picture.pixel(x, y)))
                if (c.r + c.g + c.b > 1.5)
                    ++count
            }
        }
        return count
    }

    // Ready only once a frame drawn after the views took the template is on screen, with both
    // views holding the template's items and shadows, so the take makes none of them.
    function test_readyAfterTheSlideIsDrawn() {
        const audience = createTemporaryObject(audienceComponent, testCase)
        verify(audience)
        const layer = findChild(audience.contentItem, "text")
        const pair = views(audience)
        const elements = Show.currentTemplate.elementi.length
        // Frames on screen while the views were held for the audience window's warm-up.
        let warmFrames = 0
        // The least opacity of the views in those frames: one the renderer leaves out draws nothing.
        let leastOpacity = 1
        const onSwap = () => {
            if (!layer.warming)
                return
            ++warmFrames
            leastOpacity = Math.min(leastOpacity, pair[0].opacity, pair[1].opacity)
        }
        audience.frameSwapped.connect(onSwap)
        try {
            tryVerify(() => audience.ready, 60000, "the audience window says it is ready")
        } finally {
            audience.frameSwapped.disconnect(onSwap)
        }
        verify(warmFrames >= 1, "a frame was drawn with the views warming: " + warmFrames)
        verify(leastOpacity > 0.01, "the views were drawn, not left out: " + leastOpacity)
        for (const view of pair) {
            compare(made(view).length, elements, view.objectName + " holds the template's items")
            verify(shadowsMade(view) >= 1, view.objectName + " holds its text's shadow")
        }
        const before = pair.map(v => made(v))

        Show.next()
        verify(Live.textOn)
        // The fade steps on frames a grab does not count: its end is waited for itself.
        const xfade = findChild(layer, "xfade")
        tryVerify(() => !xfade.running, 60000, "the take's fade ends")
        const shown = Settle.rest(testCase, audience)
        verify(bright(shown) > 0, "the slide's text is on the audience window")
        // The take found its items made: it changed their text only.
        for (let v = 0; v < 2; ++v) {
            const now = made(pair[v])
            compare(now.length, before[v].length)
            for (let i = 0; i < now.length; ++i)
                verify(now[i] === before[v][i], pair[v].objectName + " element " + i + " made again")
        }
        verify(!layer.warming)
    }

    // A block of another template chosen before the first take is drawn unseen too: the picture
    // stays the audience's while the views are warming, and readiness waits for that frame.
    function test_anotherBlockWarmedUnseen() {
        const audience = createTemporaryObject(audienceComponent, testCase)
        verify(audience)
        const layer = findChild(audience.contentItem, "text")
        tryVerify(() => audience.ready, 60000, "the audience window says it is ready")
        const still = Settle.rest(testCase, audience)
        compare(bright(still), 0)

        Show.setItemTemplate("L1", other.id)
        compare(Show.currentTemplate.id, other.id)
        verify(layer.warming, "the new template is drawn before the take")
        verify(!audience.ready)
        // The scene as it stands, the views warming in it: the audience sees nothing of them.
        const warming = grabImage(audience.contentItem)
        verify(warming.equals(still), "the warm-up showed on the audience window")
        tryVerify(() => audience.ready, 60000, "ready again once drawn")
        for (const view of views(audience))
            compare(made(view).length, other.elementi.length)
    }
}
