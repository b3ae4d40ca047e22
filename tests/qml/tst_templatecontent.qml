import QtQuick
import QtTest
import Quorvella

// The template content rules as the template element applies them, and the templates the core
// writes and seeds.
PatientTestCase {
    name: "TemplateContent"

    function text(name, box, contenuto, size, look) {
        const element = { "tipo": "testo", "nome": name, "x": box[0], "y": box[1], "w": box[2],
                          "h": box[3], "contenuto": contenuto, "font": "Montserrat",
                          "interlinea": 1.1, "verticale": "centro", "peso": size[0],
                          "max": size[1], "min": size[2] }
        for (const key in look)
            element[key] = look[key]
        return element
    }

    // JSON with sorted keys: a failing comparison shows the difference.
    function canonical(value) {
        return JSON.stringify(value, (key, v) => {
            if (v === null || typeof v !== "object" || Array.isArray(v))
                return v
            const sorted = {}
            for (const k of Object.keys(v).sort())
                sorted[k] = v[k]
            return sorted
        })
    }

    // ---- placeholders

    function test_fill_data() {
        return [
            { tag: "main text", s: "{testo}", content: { testo: "Alleluia" }, shown: "Alleluia" },
            { tag: "letter case", s: "{Testo}", content: { testo: "x" }, shown: "{Testo}" },
            { tag: "spaces", s: "{ testo }", content: { testo: "x" }, shown: "{ testo }" },
            { tag: "unknown name", s: "{foo}", content: { foo: "x" }, shown: "{foo}" },
            { tag: "dopo", s: "{dopo}", content: {}, shown: "DOPO" },
            { tag: "dopo is never content", s: "{dopo}", content: { dopo: "x" }, shown: "DOPO" },
            { tag: "number", s: "{timer}", content: { timer: 3 }, shown: "3" },
            { tag: "boolean", s: "{stato}", content: { stato: true }, shown: "true" },
            { tag: "false", s: "{stato}", content: { stato: false }, shown: "false" },
            { tag: "missing", s: "[{riferimento}]", content: {}, shown: "[]" },
            { tag: "null", s: "[{riferimento}]", content: { riferimento: null }, shown: "[]" },
            { tag: "no second expansion", s: "{riferimento}",
              content: { riferimento: "{testo}", testo: "x" }, shown: "{testo}" },
            { tag: "several, left to right", s: "{ora} · {titoloTimer}{timer}\n{blocco",
              content: { ora: "10:30", titoloTimer: "Predica", timer: "05:00" },
              shown: "10:30 · Predica05:00\n{blocco" },
            { tag: "missing text", s: undefined, content: {}, shown: "" }
        ]
    }

    function test_fill(row) {
        compare(TemplateContent.fill(row.s, row.content), row.shown)
    }

    // ---- the effective element map

    function test_effective_data() {
        const lightText = { "tipo": "testo", "contenuto": "{testo}", "colore": "#FFFFFF",
                            "ombra": true, "coloreSuChiaro": "#0C4A5E", "ombraSuChiaro": false }
        const timer = { "tipo": "testo", "contenuto": "{timer}", "colore": "#FFFFFF" }
        return [
            { tag: "light: both light values", element: lightText, content: {}, onLight: true,
              colore: "#0C4A5E", ombra: false },
            { tag: "dark background", element: lightText, content: {}, onLight: false,
              colore: "#FFFFFF", ombra: true },
            { tag: "light shadow alone changes nothing", onLight: true, content: {},
              element: { "tipo": "testo", "colore": "#FFFFFF", "ombra": true, "ombraSuChiaro": false },
              colore: "#FFFFFF", ombra: true },
            { tag: "light colour alone keeps the shadow", onLight: true, content: {},
              element: { "tipo": "testo", "colore": "#FFFFFF", "ombra": true, "coloreSuChiaro": "#111111" },
              colore: "#111111", ombra: true },
            { tag: "empty light colour", onLight: true, content: {},
              element: { "tipo": "rettangolo", "colore": "#FFFFFF", "coloreSuChiaro": "" },
              colore: "#FFFFFF", ombra: undefined },
            { tag: "timer over", element: timer, content: { scaduto: true }, onLight: false,
              colore: "#FF5C61", ombra: undefined },
            { tag: "timer over, own colour", onLight: false, content: { scaduto: true },
              element: { "tipo": "testo", "contenuto": "Mancano {timer}", "coloreScaduto": "#00FF00" },
              colore: "#00FF00", ombra: undefined },
            { tag: "timer over, empty own colour", onLight: false, content: { scaduto: true },
              element: { "tipo": "testo", "contenuto": "{timer}", "coloreScaduto": "" },
              colore: "#FF5C61", ombra: undefined },
            { tag: "timer over beats the light colour", onLight: true, content: { scaduto: true },
              element: { "tipo": "testo", "contenuto": "{timer}", "coloreSuChiaro": "#111111" },
              colore: "#FF5C61", ombra: undefined },
            { tag: "timer running", element: timer, content: { scaduto: false }, onLight: false,
              colore: "#FFFFFF", ombra: undefined },
            { tag: "over, but no timer in the text", onLight: false, content: { scaduto: true },
              element: { "tipo": "testo", "contenuto": "{ora}", "colore": "#FFFFFF" },
              colore: "#FFFFFF", ombra: undefined },
            { tag: "style colour wins over both", onLight: true,
              content: { scaduto: true, stile: { colore: "#ABCDEF" } },
              element: { "tipo": "testo", "contenuto": "{testo} {timer}", "colore": "#FFFFFF",
                         "coloreSuChiaro": "#111111" },
              colore: "#ABCDEF", ombra: undefined },
            { tag: "style only on a main text", onLight: false,
              content: { stile: { colore: "#ABCDEF" } },
              element: { "tipo": "testo", "contenuto": "{riferimento}", "colore": "#FFFFFF" },
              colore: "#FFFFFF", ombra: undefined },
            { tag: "a style's timer text is not the stored one", onLight: false,
              content: { scaduto: true, stile: { contenuto: "{testo} {timer}" } },
              element: { "tipo": "testo", "contenuto": "{testo}", "colore": "#FFFFFF" },
              colore: "#FFFFFF", ombra: undefined }
        ]
    }

    function test_effective(row) {
        const stored = JSON.stringify(row.element)
        const el = TemplateContent.effective(row.element, row.content, row.onLight)
        compare(el.colore, row.colore)
        compare(el.ombra, row.ombra)
        compare(JSON.stringify(row.element), stored, "the stored element is not changed")
    }

    // Every key of the style replaces the template's, geometry too, and the drawing's defaults
    // then apply to what results.
    function test_styleThenDefaults_data() {
        const main = { "tipo": "testo", "contenuto": "{testo}", "x": 160, "max": 88, "min": 44,
                       "colore": "#FFFFFF" }
        return [
            { tag: "style max 0 draws at 72", element: main, style: { max: 0 }, key: "max", value: 72 },
            { tag: "style x 0 is the left edge", element: main, style: { x: 0 }, key: "x", value: 0 },
            { tag: "style empty colour is white", element: main, style: { colore: "" },
              key: "colore", value: "white" },
            { tag: "style font", element: main, style: { font: "Inter" }, key: "font", value: "Inter" },
            { tag: "no style", element: main, style: undefined, key: "max", value: 88 },
            { tag: "min above max", element: main, style: { min: 120 }, key: "min", value: 88 }
        ]
    }

    function test_styleThenDefaults(row) {
        const content = row.style === undefined ? { testo: "x" } : { testo: "x", stile: row.style }
        const el = TemplateContent.effective(row.element, content, false)
        compare(TemplateContent.drawn(el, row.key), row.value)
    }

    function test_drawnDefaults_data() {
        return [
            { tag: "w 0", el: { w: 0 }, key: "w", value: 1920 },
            { tag: "w absent", el: {}, key: "w", value: 1920 },
            { tag: "h absent", el: {}, key: "h", value: 1080 },
            { tag: "x absent", el: {}, key: "x", value: 0 },
            { tag: "opacita 0 stays", el: { opacita: 0 }, key: "opacita", value: 0 },
            { tag: "opacita absent", el: {}, key: "opacita", value: 1 },
            { tag: "opacita kept", el: { opacita: 0.62 }, key: "opacita", value: 0.62 },
            { tag: "max 0", el: { max: 0 }, key: "max", value: 72 },
            { tag: "min absent", el: {}, key: "min", value: 32 },
            { tag: "min above max", el: { min: 80, max: 60 }, key: "min", value: 60 },
            { tag: "min above default max", el: { min: 90 }, key: "min", value: 72 },
            { tag: "peso 0", el: { peso: 0 }, key: "peso", value: 700 },
            { tag: "interlinea 0", el: { interlinea: 0 }, key: "interlinea", value: 1.1 },
            { tag: "font empty", el: { font: "" }, key: "font", value: "Montserrat" },
            { tag: "rotazione null", el: { rotazione: null }, key: "rotazione", value: 0 },
            { tag: "text colour", el: { tipo: "testo" }, key: "colore", value: "white" },
            { tag: "shape colour", el: { tipo: "poligono", colore: "" }, key: "colore", value: "black" },
            { tag: "border colour", el: {}, key: "coloreBordo", value: "white" },
            { tag: "timer-over colour", el: { coloreScaduto: "" }, key: "coloreScaduto",
              value: "#FF5C61" },
            { tag: "spacing absent", el: {}, key: "spaziatura", value: 0 },
            { tag: "input 0", el: { ingresso: 0 }, key: "ingresso", value: 1 },
            { tag: "shadow true", el: { ombra: true }, key: "ombra", value: true },
            { tag: "shadow as text", el: { ombra: "true" }, key: "ombra", value: false },
            { tag: "fit as text", el: { adatta: "true" }, key: "adatta", value: false }
        ]
    }

    function test_drawnDefaults(row) {
        compare(TemplateContent.drawn(row.el, row.key), row.value)
    }

    function test_canvas() {
        compare(TemplateContent.canvas({ elementi: [] }), [1920, 1080])
        compare(TemplateContent.canvas({ canvas: [1280, 720] }), [1280, 720])
        compare(TemplateContent.canvas({ canvas: [0, 720] }), [1920, 1080])
    }

    // ---- visibility

    function test_visible_data() {
        return [
            { tag: "no rule", el: {}, content: {}, shown: true },
            { tag: "hidden layer", el: { nascosto: true }, content: {}, shown: false },
            { tag: "soloSe on text", el: { soloSe: "messaggio" }, content: { messaggio: "Ciao" },
              shown: true },
            { tag: "soloSe on false", el: { soloSe: "messaggio" }, content: { messaggio: false },
              shown: true },
            { tag: "soloSe on 0", el: { soloSe: "timer" }, content: { timer: 0 }, shown: true },
            { tag: "soloSe on missing", el: { soloSe: "messaggio" }, content: {}, shown: false },
            { tag: "soloSe on null", el: { soloSe: "messaggio" }, content: { messaggio: null },
              shown: false },
            { tag: "soloSe on empty", el: { soloSe: "messaggio" }, content: { messaggio: "" },
              shown: false },
            { tag: "hidden beats soloSe", el: { soloSe: "messaggio", nascosto: true },
              content: { messaggio: "Ciao" }, shown: false }
        ]
    }

    function test_visible(row) {
        compare(TemplateContent.visible(row.el, row.content), row.shown)
    }

    // ---- rich text

    function test_shownText_data() {
        const markup = "<span style=\"font-weight:800\">Grazia</span>"
        const main = { "tipo": "testo", "contenuto": "{testo}", "ricco": markup,
                       "riccoTesto": "Grazia" }
        return [
            { tag: "rich for this text", element: main, content: { testo: "Grazia" },
              text: markup, rich: true },
            { tag: "rich for another text", element: main, content: { testo: "Pace" },
              text: "Pace", rich: false },
            { tag: "missing text is empty", content: {}, text: markup, rich: true,
              element: { "tipo": "testo", "contenuto": "{testo}", "ricco": markup, "riccoTesto": "" } },
            { tag: "without riccoTesto", content: { testo: "Grazia" }, text: "Grazia", rich: false,
              element: { "tipo": "testo", "contenuto": "{testo}", "ricco": markup } },
            { tag: "words around, filled and escaped", content: { testo: "Grazia", riferimento: "Gv 3" },
              element: { "tipo": "testo", "contenuto": "«{riferimento}» <{testo}>\n{foo}",
                         "ricco": markup, "riccoTesto": "Grazia" },
              text: "«Gv 3» &lt;" + markup + "&gt;<br>{foo}", rich: true },
            { tag: "slide style brings the rich text", content: { testo: "Pace",
              stile: { ricco: markup, riccoTesto: "Pace" } },
              element: { "tipo": "testo", "contenuto": "{testo}" }, text: markup, rich: true },
            { tag: "other text keeps its markup as is", content: { riferimento: "Gv 3" },
              element: { "tipo": "testo", "contenuto": "{riferimento} &", "ricco": "<i>{riferimento}</i>",
                         "riccoTesto": "{riferimento} &" },
              text: "<i>{riferimento}</i>", rich: true },
            { tag: "other text changed since", content: { riferimento: "Gv 3" },
              element: { "tipo": "testo", "contenuto": "{riferimento}", "ricco": "<i>Vecchio</i>",
                         "riccoTesto": "Vecchio" },
              text: "Gv 3", rich: false },
            { tag: "other text ignores the slide style", content: { stile: { ricco: markup,
              riccoTesto: "Titolo" } },
              element: { "tipo": "testo", "contenuto": "Titolo" }, text: "Titolo", rich: false }
        ]
    }

    function test_shownText(row) {
        const el = TemplateContent.effective(row.element, row.content, false)
        compare(TemplateContent.shownText(row.element, el, row.content),
                { "text": row.text, "rich": row.rich })
    }

    function test_everyMainTextTakesTheStyle() {
        const style = { colore: "#ABCDEF", ricco: "<b>A</b>", riccoTesto: "A" }
        const content = { testo: "A", stile: style }
        for (const element of [{ "tipo": "testo", "contenuto": "{testo}" },
                               { "tipo": "testo", "contenuto": "Sopra\n{testo}", "colore": "#000000" }]) {
            const el = TemplateContent.effective(element, content, false)
            compare(el.colore, "#ABCDEF")
            verify(TemplateContent.shownText(element, el, content).rich)
        }
        verify(!TemplateContent.isMainText({ "tipo": "rettangolo", "contenuto": "{testo}" }))
    }

    // ---- templates the core writes and seeds

    function test_newTemplate() {
        const id = Show.newTemplate("")
        verify(id !== "")
        const made = Show.templateData(id)
        compare(made.id, id)
        // The file's format tag travels with the map and means nothing to the drawing.
        delete made.id
        delete made.formato
        compare(canonical(made), canonical({
            "nome": "Nuovo template",
            "canvas": [1920, 1080],
            "elementi": [ text("Testo", [160, 200, 1600, 680], "{testo}", [700, 88, 44],
                               { "interlinea": 1.12, "colore": "#FFFFFF",
                                 "coloreSuChiaro": "#0C4A5E", "allinea": "centro" }) ]
        }))
        const row = Show.templates.find(t => t.id === id)
        compare(row, { "id": id, "nome": "Nuovo template", "uso": "slide" })
        compare(Show.templateData(Show.newTemplate("  Prova  ")).nome, "Prova")
    }

    function test_seededSlideTemplates_data() {
        return [
            { tag: "vesk", id: "vesk", templ: {
                "nome": "Canzoni VESK",
                "canvas": [1920, 1080],
                "elementi": [
                    { "tipo": "poligono", "nome": "Banda diagonale",
                      "punti": [[0, 820], [1920, 700], [1920, 1080], [0, 1080]],
                      "colore": "#0C4A5E", "opacita": 0.62 },
                    { "tipo": "poligono", "nome": "Filo giallo",
                      "punti": [[0, 812], [1920, 692], [1920, 700], [0, 820]],
                      "colore": "#F2C14E", "opacita": 0.95 },
                    text("Testo", [160, 150, 1600, 560], "{testo}", [700, 92, 52],
                         { "interlinea": 1.12, "allinea": "centro", "colore": "#FFFFFF",
                           "ombra": true, "coloreSuChiaro": "#0C4A5E", "ombraSuChiaro": false }),
                    text("Titolo", [160, 960, 1600, 56], "{riferimento}", [600, 28, 20],
                         { "interlinea": 1.0, "allinea": "destra", "maiuscolo": true,
                           "spaziatura": 3, "colore": "#F4F3F2", "opacita": 0.75,
                           "coloreSuChiaro": "#F4F3F2" })
                ] } },
            { tag: "bibbia", id: "bibbia", templ: {
                "nome": "Bibbia base",
                "canvas": [1920, 1080],
                "elementi": [
                    { "tipo": "rettangolo", "nome": "Fondo testo", "x": 140, "y": 110, "w": 1640,
                      "h": 860, "colore": "#0B1F27", "opacita": 0.5, "raggio": 28 },
                    text("Testo", [220, 170, 1480, 620], "{testo}", [600, 66, 44],
                         { "interlinea": 1.18, "allinea": "centro", "colore": "#FFFFFF",
                           "ombra": false }),
                    text("Riferimento", [220, 850, 1480, 70], "{riferimento}", [700, 34, 24],
                         { "interlinea": 1.0, "allinea": "centro", "maiuscolo": true,
                           "spaziatura": 2, "colore": "#F2C14E" })
                ] } }
        ]
    }

    // The layers as a new library receives them; a polygon's box only sets its rotation centre,
    // so it is left out of the comparison.
    function test_seededSlideTemplates(row) {
        fixture.seedFirstRun()
        const seeded = Show.templateData(row.id)
        compare(seeded.id, row.id)
        delete seeded.id
        delete seeded.formato
        for (const element of seeded.elementi) {
            if (element.tipo === "poligono") {
                for (const key of ["x", "y", "w", "h"])
                    delete element[key]
            }
        }
        compare(canonical(seeded), canonical(row.templ))
        compare(Show.templates.find(t => t.id === row.id),
                { "id": row.id, "nome": row.templ.nome, "uso": "slide" })
    }
}
