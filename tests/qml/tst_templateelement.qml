import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

// One template element: where its box lands, which drawing it loads, the live input it sets up,
// when it makes a layer, and the size it fits rich text to.
PatientTestCase {
    id: testCase
    name: "TemplateElement"
    when: windowShown

    // A test case is never shown: the elements go into a window, where visibility means
    // something.
    Window {
        id: ground
        width: 1920
        height: 1080
        visible: true
    }

    Component {
        id: elementComponent
        TemplateElement {}
    }

    // Laid out like the element's text, but the test's own: the brute-force reference.
    Component {
        id: referenceComponent
        Text {
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            lineHeightMode: Text.ProportionalHeight
        }
    }

    // The text item's own fitting, for what plain text must look like.
    Component {
        id: fitReferenceComponent
        Text {
            textFormat: Text.PlainText
            fontSizeMode: Text.Fit
            wrapMode: Text.WordWrap
            lineHeightMode: Text.ProportionalHeight
        }
    }

    function make(element, extra) {
        const made = createTemporaryObject(elementComponent, ground.contentItem,
                                           Object.assign({ element: element }, extra || {}))
        verify(made)
        return made
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function mainText(look) {
        return Object.assign({ tipo: "testo", contenuto: "{testo}", x: 300, y: 700, w: 1320,
                               h: 300 }, look)
    }

    // ---- the box

    function test_placement_data() {
        const box = { x: 100, y: 50, w: 400, h: 300 }
        function rect(more) { return Object.assign({ tipo: "rettangolo" }, more) }
        return [
            { tag: "box", element: rect(Object.assign({ rotazione: 15, opacita: 0.5 }, box)),
              content: {}, at: [100, 50, 400, 300], rotation: 15, opacity: 0.5, shown: true,
              kind: "rectangle" },
            { tag: "zeros are defaults", element: rect({ x: 0, y: 0, w: 0, h: 0, rotazione: 0 }),
              content: {}, at: [0, 0, 1920, 1080], rotation: 0, opacity: 1, shown: true,
              kind: "rectangle" },
            { tag: "nothing set", element: rect({}), content: {}, at: [0, 0, 1920, 1080],
              rotation: 0, opacity: 1, shown: true, kind: "rectangle" },
            { tag: "style moves the main text", element: mainText({}),
              content: { testo: "Alleluia", stile: { x: 0, h: 200 } }, at: [0, 700, 1320, 200],
              rotation: 0, opacity: 1, shown: true, kind: "textBox" },
            { tag: "style leaves other texts", content: { riferimento: "Gv 3", stile: { x: 0 } },
              element: { tipo: "testo", contenuto: "{riferimento}", x: 300, w: 600, h: 80 },
              at: [300, 0, 600, 80], rotation: 0, opacity: 1, shown: true, kind: "textBox" },
            { tag: "opacita 0 is present", element: rect(Object.assign({ opacita: 0 }, box)),
              content: {}, at: [100, 50, 400, 300], rotation: 0, opacity: 0, shown: true,
              kind: "rectangle" },
            { tag: "hidden layer", element: rect(Object.assign({ nascosto: true }, box)),
              content: {}, at: [100, 50, 400, 300], rotation: 0, opacity: 1, shown: false,
              kind: "rectangle" },
            { tag: "soloSe empty", element: rect({ soloSe: "messaggio" }),
              content: { messaggio: "" }, at: [0, 0, 1920, 1080], rotation: 0, opacity: 1,
              shown: false, kind: "rectangle" },
            { tag: "soloSe filled", element: rect({ soloSe: "messaggio" }),
              content: { messaggio: "Silenzio" }, at: [0, 0, 1920, 1080], rotation: 0, opacity: 1,
              shown: true, kind: "rectangle" },
            { tag: "ellisse", element: { tipo: "ellisse" }, content: {}, at: [0, 0, 1920, 1080],
              rotation: 0, opacity: 1, shown: true, kind: "ellipse" },
            { tag: "poligono", element: { tipo: "poligono", punti: [[0, 0], [10, 0], [0, 10]] },
              content: {}, at: [0, 0, 1920, 1080], rotation: 0, opacity: 1, shown: true,
              kind: "polygon" },
            { tag: "immagine", element: { tipo: "immagine" }, content: {},
              at: [0, 0, 1920, 1080], rotation: 0, opacity: 1, shown: true, kind: "picture" },
            { tag: "ingresso", element: { tipo: "ingresso", x: 10 }, content: {},
              at: [10, 0, 1920, 1080], rotation: 0, opacity: 1, shown: true, kind: "inputBox" },
            { tag: "unknown tipo", element: Object.assign({ tipo: "stella" }, box), content: {},
              at: [100, 50, 400, 300], rotation: 0, opacity: 1, shown: true, kind: "" },
            { tag: "no tipo", element: box, content: {}, at: [100, 50, 400, 300], rotation: 0,
              opacity: 1, shown: true, kind: "" }
        ]
    }

    function test_placement(row) {
        const element = make(row.element, { content: row.content })
        compare([element.x, element.y, element.width, element.height], row.at)
        compare(element.rotation, row.rotation)
        compare(element.opacity, row.opacity)
        compare(element.visible, row.shown)
        const body = part(element, "body")
        compare(body.item ? body.item.objectName : "", row.kind)
        if (body.item) {
            compare(body.item.width, element.width)
            compare(body.item.height, element.height)
        }
    }

    // ---- the live input

    function test_liveInput_data() {
        return [
            { tag: "preview", element: { ingresso: 2, adatta: true }, flags: {},
              input: 2, crop: false, running: true, preview: true, maxFps: 10 },
            { tag: "on air", element: { ingresso: 0 }, flags: { playMedia: true },
              input: 1, crop: true, running: true, preview: false, maxFps: 0 },
            { tag: "adatta as text", element: { adatta: "true" }, flags: {},
              input: 1, crop: true, running: true, preview: true, maxFps: 10 },
            { tag: "inputs not shown", element: { ingresso: 3 }, flags: { showInputs: false },
              input: 3, crop: true, running: false, preview: true, maxFps: 10 }
        ]
    }

    function test_liveInput(row) {
        const element = make(Object.assign({ tipo: "ingresso", w: 320, h: 180 }, row.element),
                             row.flags)
        const view = part(element, "input")
        compare(view.input, row.input)
        compare(view.crop, row.crop)
        compare(view.running, row.running)
        compare(view.preview, row.preview)
        compare(view.maxFps, row.maxFps)
    }

    // A shadow only for a text whose shadow is the boolean true and not on light; a layer only
    // for a rounded input.
    function test_layers_data() {
        return [
            { tag: "shadow", element: mainText({ ombra: true }), onLight: false, part: "text",
              layered: true },
            { tag: "shadow as text", element: mainText({ ombra: "true" }), onLight: false,
              part: "text", layered: false },
            { tag: "no shadow", element: mainText({}), onLight: false, part: "text",
              layered: false },
            { tag: "no shadow on light", onLight: true, part: "text", layered: false,
              element: mainText({ ombra: true, coloreSuChiaro: "#111111",
                                  ombraSuChiaro: false }) },
            { tag: "rounded input", element: { tipo: "ingresso", raggio: 12, bordo: 3 },
              onLight: false, part: "clip", layered: true },
            { tag: "square input", element: { tipo: "ingresso", bordo: 3 }, onLight: false,
              part: "clip", layered: false }
        ]
    }

    function test_layers(row) {
        const element = make(row.element, { onLight: row.onLight })
        if (row.part === "text") {
            compare(part(element, "textShadow").wanted, row.layered)
            // The text itself never takes a layer: the shadow is drawn at the size shown.
            verify(!part(element, "text").layer.enabled)
            return
        }
        compare(part(element, "input").parent.layer.enabled, row.layered)
    }

    // The shadow's picture and blur are in window pixels: a thumbnail blurs few of them.
    function test_textShadowAtTheSizeShown_data() {
        return [
            { tag: "canvas size", drawScale: 1 },
            { tag: "thumbnail", drawScale: 0.15 }
        ]
    }

    function test_textShadowAtTheSizeShown(row) {
        const element = make(mainText({ ombra: true }), { drawScale: row.drawScale })
        const shadow = part(element, "textShadow")
        const text = part(element, "text")
        compare(shadow.width, Math.ceil(text.width * row.drawScale))
        compare(shadow.height, Math.ceil(text.height * row.drawScale))
        // Scaled back into canvas units, it covers the text.
        const corner = shadow.mapToItem(text, shadow.width, shadow.height)
        fuzzyCompare(corner.x, Math.ceil(text.width * row.drawScale) / row.drawScale, 1e-6)
        fuzzyCompare(corner.y, Math.ceil(text.height * row.drawScale) / row.drawScale, 1e-6)
    }

    function test_inputBorder_data() {
        return [
            { tag: "bordered", element: { raggio: 16, bordo: 4, coloreBordo: "#FFCC00" },
              shown: true, width: 4, radius: 16, colour: "#FFCC00" },
            { tag: "default colour", element: { bordo: 2 }, shown: true, width: 2, radius: 0,
              colour: "white" },
            { tag: "none", element: { raggio: 16 }, shown: false, width: 0, radius: 16,
              colour: "white" }
        ]
    }

    function test_inputBorder(row) {
        const element = make(Object.assign({ tipo: "ingresso" }, row.element))
        const border = part(element, "inputBorder")
        compare(border.visible, row.shown)
        compare(border.border.width, row.width)
        compare(border.radius, row.radius)
        verify(Qt.colorEqual(border.border.color, row.colour))
    }

    // ---- the picture

    // A 256-pixel square in a 60×30 box is decoded for 120×60, not at its own size: Qt keeps
    // the ratio and covers both sides, so 120×120. It is drawn fitted into the box.
    function test_pictureDecodedAtTwiceTheBox() {
        const element = make({ tipo: "immagine", src: "qrc:/qt/qml/Quorvella/risorse/icona.png",
                               x: 10, y: 10, w: 60, h: 30 })
        const picture = part(element, "picture")
        tryCompare(picture, "status", Image.Ready)
        compare([picture.implicitWidth, picture.implicitHeight], [120, 120])
        compare([picture.paintedWidth, picture.paintedHeight], [30, 30])
    }

    function test_pictureWithoutSource() {
        const picture = part(make({ tipo: "immagine", src: "" }), "picture")
        compare(picture.status, Image.Null)
    }

    // ---- text

    function test_shownText_data() {
        return [
            { tag: "rich main text in its frame", content: { testo: "x", riferimento: "a<b" },
              element: { tipo: "testo", contenuto: "{riferimento}: {testo}!", ricco: "<b>x</b>",
                         riccoTesto: "x" },
              text: "a&lt;b: <b>x</b>!", rich: true },
            { tag: "stale markup", content: { testo: "y" },
              element: { tipo: "testo", contenuto: "{testo}", ricco: "<b>x</b>",
                         riccoTesto: "x" },
              text: "y", rich: false },
            { tag: "markup of its own", content: { riferimento: "Gv 3" },
              element: { tipo: "testo", contenuto: "{riferimento}",
                         ricco: "<i>{riferimento}</i>", riccoTesto: "{riferimento}" },
              text: "<i>{riferimento}</i>", rich: true },
            { tag: "plain", content: { riferimento: "Gv 3" },
              element: { tipo: "testo", contenuto: "<{riferimento}>" },
              text: "<Gv 3>", rich: false }
        ]
    }

    function test_shownText(row) {
        const label = part(make(row.element, { content: row.content }), "text")
        compare(label.text, row.text)
        compare(label.textFormat, row.rich ? Text.RichText : Text.PlainText)
    }

    // Plain text shrinks to fit its box; with "min" above "max" it never shrinks and runs past.
    function test_plainTextFits_data() {
        const hymn = "Santo santo santo il Signore Dio dell'universo, i cieli e la terra sono "
                   + "pieni della tua gloria"
        return [
            { tag: "shrinks", look: { min: 20, max: 90 }, text: hymn, fits: true },
            { tag: "min above max", look: { min: 120, max: 90 }, text: hymn, fits: false }
        ]
    }

    function test_plainTextFits(row) {
        const element = make(mainText(Object.assign({ w: 700, h: 200 }, row.look)),
                             { content: { testo: row.text } })
        const label = part(element, "text")
        compare(label.contentHeight <= label.height, row.fits, "height " + label.contentHeight)
    }

    // Plain text is drawn at a size worked out once for all the views of the same text: it must
    // look exactly as the text item's own fitting draws it.
    function test_plainTextDrawnAsTheToolkitFitsIt_data() {
        const hymn = "Santo santo santo il Signore Dio dell'universo, i cieli e la terra sono "
                   + "pieni della tua gloria"
        return [
            { tag: "fits at its largest", text: "Amen", look: {} },
            { tag: "shrinks, centred", text: hymn, look: { min: 20, max: 90 } },
            { tag: "shrinks, at the bottom", text: hymn,
              look: { min: 18, max: 120, verticale: "basso", interlinea: 1.4 } },
            { tag: "shrinks, at the top", text: hymn,
              look: { min: 18, max: 120, verticale: "alto", interlinea: 0.8 } },
            { tag: "lines, tight", text: "Santo\nsanto\nsanto\nil Signore",
              look: { w: 500, h: 260, min: 12, max: 200, interlinea: 0.7 } },
            { tag: "capitals and spacing, left", text: hymn,
              look: { maiuscolo: true, spaziatura: 5, peso: 400, allinea: "sinistra",
                      min: 10, max: 80 } },
            { tag: "justified", text: hymn + " " + hymn,
              look: { allinea: "giustificato", min: 10, max: 100 } },
            { tag: "right, odd box", text: hymn, look: { allinea: "destra", w: 613.5, h: 177.25 } },
            { tag: "never fits", text: "a".repeat(2000) + " Amen", look: { w: 600, h: 100 } },
            { tag: "min above max", text: hymn, look: { min: 120, max: 90 } },
            { tag: "empty", text: "", look: {} }
        ]
    }

    function test_plainTextDrawnAsTheToolkitFitsIt(row) {
        // At the window's corner: a grab is cut at the item's place in its parent.
        const look = Object.assign({ x: 0, y: 0, w: 900, h: 300, colore: "#123456" }, row.look)
        const element = make(mainText(look), { content: { testo: row.text } })
        const box = part(element, "textBox")
        const label = part(element, "text")
        verify(!element.anyRich)
        compare(label.fontSizeMode, Text.FixedSize)
        waitForRendering(label)
        const shared = grabImage(box)
        const size = label.font.pixelSize
        const origin = box.mapToItem(null, 0, 0)
        const props = {
            x: origin.x, y: origin.y, width: box.width, height: box.height,
            text: label.text, color: label.color, lineHeight: label.lineHeight,
            horizontalAlignment: label.horizontalAlignment,
            verticalAlignment: label.verticalAlignment,
            minimumPixelSize: label.minimumPixelSize, "font.family": label.font.family,
            "font.weight": label.font.weight, "font.capitalization": label.font.capitalization,
            "font.letterSpacing": label.font.letterSpacing,
            "font.pixelSize": TemplateContent.drawn(element.el, "max")
        }
        element.visible = false
        const reference = createTemporaryObject(fitReferenceComponent, ground.contentItem, props)
        compare(reference.fontInfo.pixelSize, size)
        waitForRendering(reference)
        verify(grabImage(reference).equals(shared), "drawn alike")
    }

    // The largest whole size from the minimum to "max" whose laid-out text fits the box, by
    // trying every size from the top.
    function bruteForce(element, label) {
        const reference = createTemporaryObject(referenceComponent, testCase, {
            width: label.width, text: label.text, lineHeight: label.lineHeight,
            "font.family": label.font.family, "font.weight": label.font.weight,
            "font.capitalization": label.font.capitalization,
            "font.letterSpacing": label.font.letterSpacing
        })
        const min = Math.min(element.el.min || 32, element.el.max || 72)
        for (let size = element.el.max || 72; size >= min; --size) {
            reference.font.pixelSize = size
            if (reference.contentHeight <= label.height + 0.5
                    && reference.contentWidth <= label.width + 0.5)
                return size
        }
        return min
    }

    function test_fittedRichText_data() {
        const hymn = "Grande è il Signore e degno di ogni lode"
        const verse = "In principio era il Verbo, e il Verbo era presso Dio"
        return [
            { tag: "one bold line", content: { testo: hymn },
              element: mainText({ w: 900, h: 220, min: 20, max: 140,
                                  ricco: "<b>Grande</b> è il Signore e degno di ogni lode",
                                  riccoTesto: hymn }),
              atMinimum: false },
            { tag: "lines and italics", content: { testo: verse, riferimento: "Gv 1,1" },
              element: mainText({ contenuto: "{testo}\n{riferimento}", w: 1200, h: 360,
                                  min: 24, max: 110, interlinea: 1.3,
                                  ricco: "In principio era il <i>Verbo</i>,<br>e il Verbo era "
                                         + "presso Dio", riccoTesto: verse }),
              atMinimum: false },
            { tag: "capitals and spacing", content: {},
              element: { tipo: "testo", contenuto: "Salmo 23", ricco: "Salmo <u>23</u>",
                         riccoTesto: "Salmo 23", w: 420, h: 90, min: 10, max: 96,
                         maiuscolo: true, spaziatura: 6, peso: 400 },
              atMinimum: false },
            { tag: "too long", content: { testo: verse },
              element: mainText({ w: 300, h: 60, min: 32, max: 72,
                                  ricco: "<b>" + verse + "</b> " + verse, riccoTesto: verse }),
              atMinimum: true }
        ]
    }

    function test_fittedRichText(row) {
        const element = make(row.element, { content: row.content })
        const box = part(element, "textBox")
        const label = part(element, "text")
        verify(element.anyRich)
        const expected = bruteForce(element, label)
        compare(box.fitted, expected)
        compare(label.font.pixelSize, expected)
        compare(label.fontSizeMode, Text.FixedSize)
        const min = Math.min(row.element.min, row.element.max)
        if (row.atMinimum) {
            compare(expected, min)
            verify(label.contentHeight > label.height, "runs past its box")
        } else {
            verify(expected > min && expected < row.element.max, "a size between the bounds")
        }
    }

    // A refit still waiting when the element goes does nothing.
    function test_refitAfterTheElementIsGone() {
        failOnWarning(/.*/)
        const text = "Beati i miti"
        const element = make(mainText({ ricco: "<b>" + text + "</b>", riccoTesto: text }),
                             { content: { testo: text } })
        element.element = Object.assign({}, element.element, { w: 400 })
        element.destroy()
        waitForQueuedCalls()
    }

    // Changes refit once the current pass of the event loop is over.
    function test_refitFollowsTheBox() {
        const text = "Beati i puri di cuore"
        const element = make(mainText({ w: 1600, h: 400, max: 160, ricco: "<b>" + text + "</b>",
                                        riccoTesto: text }), { content: { testo: text } })
        const box = part(element, "textBox")
        const label = part(element, "text")
        const wide = box.fitted
        compare(wide, bruteForce(element, label))

        element.element = Object.assign({}, element.element, { w: 500, h: 150 })
        element.content = { testo: text, riferimento: "Mt 5,8" }
        compare(box.fitted, wide, "not yet")
        tryVerify(() => box.fitted < wide)
        compare(box.fitted, bruteForce(element, label))
    }
}
