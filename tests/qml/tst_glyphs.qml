import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// Every symbol the director window draws comes from the program's own fonts: run with a font
// configuration that knows no font of the system, no text of the window, its panels, sheets,
// editors and menus holds a character drawn as the missing-glyph box.
PatientTestCase {
    id: testCase
    name: "Glyphs"
    when: windowShown

    property var window: null

    Component {
        id: controlComponent
        Control {}
    }

    Component {
        id: textComponent
        Text { font.family: Tema.font }
    }

    function initTestCase() {
        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function cleanupTestCase() {
        UiState.panel = ""
        window.destroy()
    }

    // The check itself: a character none of the program's fonts has is found, one they have is not.
    function test_theCheckFindsABox_data() {
        return [
            { tag: "full-width plus", text: "＋", missing: "＋" },
            { tag: "small down triangle", text: "Domenica ▾", missing: "▾" },
            { tag: "bullseye", text: "◎ Logo", missing: "◎" },
            { tag: "plus and arrows", text: "+ ← → ↵ ↻ ▼ ⚠ ✓", missing: "" },
            { tag: "Italian text", text: "Già è più così · «Pubblico» – 0,5 MB…", missing: "" }
        ]
    }

    function test_theCheckFindsABox(data) {
        // Only the program's fonts are there to draw with, beside the generic names.
        for (const family of Qt.fontFamilies()) {
            verify(family.startsWith("Inter") || family.startsWith("Montserrat")
                   || ["Monospace", "Sans Serif", "Serif"].indexOf(family) >= 0, family)
        }
        const text = createTemporaryObject(textComponent, testCase, { text: data.text })
        compare(fixture.missingGlyphs(text.text, text.font), data.missing)
    }

    function test_everyPanelDrawsItsSymbols_data() {
        return ["", "evento", "scaletta", "libreria", "template", "media", "bibbia", "audio",
                "pubblico", "palco", "regia", "scorciatoie", "impostazioni"].map(
                    id => ({ tag: id === "" ? "window" : id, panel: id }))
    }

    function test_everyPanelDrawsItsSymbols(data) {
        UiState.panel = data.panel
        const panel = findChild(window, "sidePanel")
        if (data.panel !== "")
            waitForRest(panel)
        compare(fixture.missingGlyphsUnder(window), [])
    }
}
