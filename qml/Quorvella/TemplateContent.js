.pragma library

// How a template element map and a slide content map become what is drawn: placeholders, the
// effective element map, the defaults of the drawing, visibility and rich text. Pure functions
// over maps; the template element binds to them.

// The content keys a placeholder may name; "{dopo}" is a fixed label, never content.
var known = ["testo", "riferimento", "titolo", "successivo", "blocco", "ora", "timer",
             "titoloTimer", "messaggio", "stato"]

var canvasSize = [1920, 1080]
var expiredColour = "#FF5C61"

// Defaults that also replace a stored 0, empty text, false or null.
var defaults = {
    "x": 0, "y": 0, "w": 1920, "h": 1080, "rotazione": 0,
    "font": "Montserrat", "peso": 700, "max": 72, "min": 32, "interlinea": 1.1,
    "coloreBordo": "white", "coloreScaduto": expiredColour, "ingresso": 1
}

// Defaults only for an absent key; a stored value, 0 included, is kept.
var absentDefaults = { "opacita": 1, "spaziatura": 0, "raggio": 0, "bordo": 0 }

var placeholder = /\{(\w+)\}/g

function has(map, key) {
    return map !== null && map !== undefined && Object.prototype.hasOwnProperty.call(map, key)
}

// A value as the drawing shows it: missing or null is empty, numbers and booleans as written.
function asText(value) {
    return value === undefined || value === null ? "" : String(value)
}

function esc(s) {
    return asText(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                    .replace(/\n/g, "<br>")
}

// One left-to-right pass: what a placeholder brings in is never expanded again.
function fill(s, content) {
    return asText(s).replace(placeholder, function (whole, name) {
        if (name === "dopo")
            return qsTr("DOPO")
        if (known.indexOf(name) >= 0)
            return has(content, name) ? asText(content[name]) : ""
        return whole
    })
}

// The main text's pieces around "{testo}" filled and escaped, joined with the markup.
function fillRich(s, content, markup) {
    return asText(s).split("{testo}").map(function (piece) {
        return esc(fill(piece, content))
    }).join(asText(markup))
}

function isMainText(element) {
    return has(element, "tipo") && element.tipo === "testo"
           && asText(element.contenuto).indexOf("{testo}") >= 0
}

// The stored element with the light-background colours, the timer-over colour and the slide's
// own style over it, in that order. Steps 3 and 4 look at the stored element only.
function effective(element, content, onLight) {
    element = element || {}
    var el = {}
    for (var key in element)
        el[key] = element[key]
    if (onLight && asText(element.coloreSuChiaro) !== "") {
        el.colore = element.coloreSuChiaro
        if (has(element, "ombraSuChiaro"))
            el.ombra = element.ombraSuChiaro
    }
    if (has(content, "scaduto") && content.scaduto === true && element.tipo === "testo"
            && asText(element.contenuto).indexOf("{timer}") >= 0)
        el.colore = asText(element.coloreScaduto) !== "" ? element.coloreScaduto : expiredColour
    var style = has(content, "stile") ? content.stile : null
    if (isMainText(element) && style !== null && typeof style === "object") {
        for (var styleKey in style)
            el[styleKey] = style[styleKey]
    }
    return el
}

// Keys drawn as numbers: a number stored as text counts as that number, and a value that is no
// number at all as the key's default, so a hand-edited file never feeds text to a size.
var numeric = ["x", "y", "w", "h", "rotazione", "peso", "max", "min", "interlinea", "opacita",
               "spaziatura", "raggio", "bordo", "ingresso"]

function isNumber(value) {
    return value !== null && value !== "" && typeof value !== "boolean" && isFinite(Number(value))
}

function isPoint(p) {
    return Array.isArray(p) && p.length >= 2 && isNumber(p[0]) && isNumber(p[1])
}

function drawnNumber(el, key) {
    // The smaller of the two, so a text never grows when it shrinks to fit.
    if (key === "min")
        return Math.min(drawnNumber(el, "max"),
                        isNumber(el.min) && Number(el.min) !== 0 ? Number(el.min) : defaults.min)
    if (has(defaults, key))
        return isNumber(el[key]) && Number(el[key]) !== 0 ? Number(el[key]) : defaults[key]
    if (has(absentDefaults, key))
        return has(el, key) && isNumber(el[key]) ? Number(el[key]) : absentDefaults[key]
    return isNumber(el[key]) ? Number(el[key]) : 0
}

// The value the drawing uses for a key of the effective map.
function drawn(el, key) {
    if (numeric.indexOf(key) >= 0)
        return drawnNumber(el, key)
    // Only the boolean true: a text "true" draws no shadow and still crops.
    if (key === "ombra" || key === "adatta")
        return el[key] === true
    if (key === "colore") {
        if (el.colore)
            return el.colore
        return el.tipo === "testo" ? "white" : "black"
    }
    if (has(defaults, key))
        return el[key] || defaults[key]
    if (has(absentDefaults, key))
        return has(el, key) ? el[key] : absentDefaults[key]
    return el[key]
}

// The canvas of a template map, in canvas units.
function canvas(templ) {
    var size = has(templ, "canvas") ? templ.canvas : null
    if (size && size.length === 2 && size[0] > 0 && size[1] > 0)
        return [Number(size[0]), Number(size[1])]
    return canvasSize.slice()
}

// Hidden layers stay hidden; "soloSe" shows the element only while that content value, as text,
// is not empty (false and 0 show it).
function visible(el, content) {
    if (el.nascosto)
        return false
    var key = asText(el.soloSe)
    return key === "" || asText(has(content, key) ? content[key] : null) !== ""
}

// The slide's rich text applies to a main text made for the slide's current text.
function rich(element, el, content) {
    return isMainText(element) && asText(el.ricco) !== "" && has(el, "riccoTesto")
           && asText(el.riccoTesto) === asText(has(content, "testo") ? content.testo : null)
}

// Any other text shows its own markup while that still belongs to its stored text.
function richLiteral(element) {
    return has(element, "tipo") && element.tipo === "testo" && !isMainText(element)
           && asText(element.ricco) !== "" && has(element, "riccoTesto")
           && asText(element.riccoTesto) === asText(element.contenuto)
}

// What a text element shows, and whether it is rich text.
function shownText(element, el, content) {
    if (rich(element, el, content))
        return { "text": fillRich(el.contenuto, content, el.ricco), "rich": true }
    if (richLiteral(element))
        return { "text": asText(element.ricco), "rich": true }
    return { "text": fill(el.contenuto, content), "rich": false }
}
