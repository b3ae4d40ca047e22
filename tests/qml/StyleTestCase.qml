import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// What the style's tests share: a window filled with either column of the colour contract, in
// either theme, and the controls made in it through Qt Quick Controls with the style selected.
PatientTestCase {
    id: styleCase
    when: windowShown

    Component {
        id: hostComponent
        PaletteHost {}
    }

    Component {
        id: textComponent
        Text {}
    }

    function init() {
        Settings.uiTheme = "scuro"
    }

    function cleanupTestCase() {
        init()
    }

    function hostAndThemes_data() {
        return [
            { tag: "window, dark", column: "window", theme: "scuro" },
            { tag: "window, light", column: "window", theme: "chiaro" },
            { tag: "panel, dark", column: "panel", theme: "scuro" },
            { tag: "panel, light", column: "panel", theme: "chiaro" }
        ]
    }

    function host(row) {
        Settings.uiTheme = row ? row.theme : "scuro"
        const window = createTemporaryObject(hostComponent, styleCase, { column: row ? row.column : "window" })
        verify(window)
        waitForRendering(window.contentItem)
        // Keys go to the focused control of the active window only; a window asks for that once
        // it is shown.
        window.requestActivate()
        tryVerify(() => window.active)
        return window
    }

    function make(component, window, properties) {
        const control = createTemporaryObject(component, window.contentItem, properties || {})
        verify(control)
        return control
    }

    // Keys for the focused control of a host window.
    function typeKey(window, key, modifiers) {
        fixture.keyClick(window, key, modifiers || Qt.NoModifier)
    }

    function sameColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + ", expected " + expected)
    }

    function textWidth(window, text, font) {
        const probe = createTemporaryObject(textComponent, window.contentItem, { text: text, font: font })
        return probe.implicitWidth
    }
}
