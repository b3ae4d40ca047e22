import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

PatientTestCase {
    id: testCase
    name: "Btn"
    when: windowShown

    Component {
        id: groundComponent
        Window {
            width: 400
            height: 200
            visible: true
            color: Tema.bg

            property alias focusTaker: focusTaker

            TextInput { id: focusTaker; x: 300; y: 150; width: 80; height: 20 }
        }
    }

    Component {
        id: btnComponent
        Btn { x: 20; y: 20 }
    }

    Component {
        id: textComponent
        Text { font.family: Tema.font; font.pixelSize: 12; font.weight: Font.Bold }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        Settings.uiTheme = "scuro"
    }

    function cleanupTestCase() {
        init()
    }

    function ground() {
        const window = createTemporaryObject(groundComponent, testCase)
        verify(window)
        waitForRendering(window.contentItem)
        return window
    }

    function make(window, properties) {
        const btn = createTemporaryObject(btnComponent, window.contentItem, properties || {})
        verify(btn)
        return btn
    }

    function icon(btn) { return btn.contentItem.children[0].children[0] }
    function label(btn) { return btn.contentItem.children[0].children[1] }

    function sameColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + ", expected " + expected)
    }

    function hover(btn) {
        mouseMove(btn, btn.width / 2, btn.height / 2)
        tryVerify(() => btn.hovered || !btn.enabled)
    }

    function test_size_data() {
        return [
            { tag: "blank key", text: "", icon: "", content: 0 },
            { tag: "icon only", text: "", icon: "cerca", content: 15 },
            { tag: "one narrow letter", text: "I", icon: "", content: -1 },
            { tag: "label", text: "Vai in onda", icon: "", content: -1 },
            { tag: "icon and label", text: "Vai in onda", icon: "play", content: -2 }
        ]
    }

    function test_size(row) {
        const window = ground()
        const btn = make(window, { text: row.text, iconName: row.icon })
        const probe = createTemporaryObject(textComponent, window.contentItem, { text: row.text })
        const content = row.content >= 0 ? row.content
                      : row.content === -1 ? probe.implicitWidth : 15 + 6 + probe.implicitWidth
        compare(btn.implicitHeight, 32)
        compare(btn.implicitWidth, Math.max(32, content + 28))
        compare(icon(btn).visible, row.icon !== "")
        compare(label(btn).visible, row.text !== "")
        compare(btn.background.radius, 14)
    }

    function test_radiusStaysAPillWhenLow() {
        const btn = make(ground(), { text: "Vai", height: 20 })
        compare(btn.background.radius, 10)
    }

    function test_label() {
        const btn = make(ground(), { text: "Vai", iconName: "play" })
        compare(btn.font.pixelSize, 12)
        compare(label(btn).font.pixelSize, 12)
        compare(label(btn).font.weight, Font.Bold)
        compare(label(btn).font.family, Tema.font)
        compare([icon(btn).width, icon(btn).height], [15, 15])
        sameColor(label(btn).color, Tema.ink, "label")
        sameColor(icon(btn).color, Tema.ink, "icon")
        btn.font.pixelSize = 16
        compare(label(btn).font.pixelSize, 16)
    }

    function test_onIsInkWhateverTheTint_data() {
        return [
            { tag: "dark, default tint", theme: "scuro", tint: undefined, textColor: undefined },
            { tag: "dark, own tint and text colour", theme: "scuro", tint: "#C2557A", textColor: "#FF0000" },
            { tag: "light, own tint", theme: "chiaro", tint: "#2F8F83", textColor: "#00FF00" }
        ]
    }

    function test_onIsInkWhateverTheTint(row) {
        Settings.uiTheme = row.theme
        const properties = { text: "Pubblico", iconName: "pubblico", on: true }
        if (row.tint) {
            properties.tint = row.tint
            properties.textColor = row.textColor
        }
        const btn = make(ground(), properties)
        const dark = row.theme === "scuro"
        for (const hovered of [false, true]) {
            if (hovered)
                hover(btn)
            const stops = btn.background.gradient.stops
            sameColor(stops[0].color, Qt.lighter(Tema.ink, dark ? 1.18 : 1.06), "top")
            sameColor(stops[1].color, Qt.darker(Tema.ink, dark ? 1.04 : 1.05), "bottom")
            sameColor(label(btn).color, Tema.panel, "label")
            sameColor(icon(btn).color, Tema.panel, "icon")
            compare(btn.background.border.color.a, 0)
        }
    }

    function test_hoverLightensAnEnabledButton_data() {
        return [
            { tag: "dark", theme: "scuro", factor: 1.22, top: 1.18, bottom: 1.04, edge: Qt.rgba(1, 1, 1, 0.06) },
            { tag: "light", theme: "chiaro", factor: 1.03, top: 1.06, bottom: 1.05, edge: Qt.rgba(0, 0, 0, 0.08) }
        ]
    }

    function test_hoverLightensAnEnabledButton(row) {
        Settings.uiTheme = row.theme
        const btn = make(ground(), { text: "Prepara", tint: "#7C66DC" })
        const stops = btn.background.gradient.stops
        sameColor(stops[0].color, Qt.lighter("#7C66DC", row.top), "top at rest")
        sameColor(stops[1].color, Qt.darker("#7C66DC", row.bottom), "bottom at rest")
        sameColor(btn.background.border.color, row.edge, "edge")
        compare(btn.background.border.width, 1)
        hover(btn)
        const lit = Qt.lighter("#7C66DC", row.factor)
        sameColor(stops[0].color, Qt.lighter(lit, row.top), "top hovered")
        sameColor(stops[1].color, Qt.darker(lit, row.bottom), "bottom hovered")
    }

    function test_disabledButtonDoesNotLighten() {
        const window = ground()
        const btn = make(window, { text: "Prepara", tint: "#7C66DC" })
        hover(btn)
        btn.enabled = false
        sameColor(btn.background.gradient.stops[0].color, Qt.lighter("#7C66DC", 1.18), "hovered, then disabled")
        compare(btn.background.opacity, 0.4)
        compare(btn.contentItem.opacity, 1)
        sameColor(label(btn).color, Tema.ink, "label")

        const other = make(window, { text: "Prepara", tint: "#7C66DC", enabled: false, y: 80 })
        mouseMove(other, other.width / 2, other.height / 2)
        sameColor(other.background.gradient.stops[0].color, Qt.lighter("#7C66DC", 1.18), "disabled, then hovered")
    }

    function test_outlineDrawsOnlyAFrame_data() {
        return [ { tag: "off", on: false }, { tag: "on", on: true } ]
    }

    function test_outlineDrawsOnlyAFrame(row) {
        const btn = make(ground(), { text: "Annulla", outline: true, on: row.on, textColor: "#F2C14E" })
        verify(!btn.background.gradient, "no gradient")
        compare(btn.background.border.width, 1.5)
        sameColor(btn.background.border.color, "#F2C14E", "frame")
        compare(btn.background.color.a, 0)
        hover(btn)
        verify(!btn.background.gradient, "no gradient while hovered")
        sameColor(btn.background.color, Qt.rgba(0xF2 / 255, 0xC1 / 255, 0x4E / 255, 0.1), "veil")
    }

    function test_pressScalesTheBackgroundOnly() {
        const btn = make(ground(), { text: "Vai" })
        mousePress(btn, 10, 10)
        verify(btn.down)
        verify(btn.background.scale > 0.96, "animated, not set at once")
        tryCompare(btn.background, "scale", 0.96, 60000)
        compare(btn.contentItem.scale, 1)
        mouseRelease(btn, 10, 10)
        tryCompare(btn.background, "scale", 1, 60000)
    }

    function test_clickLeavesTheFocusWhereItWas() {
        const window = ground()
        const btn = make(window, { text: "Vai" })
        const clicks = createTemporaryObject(spyComponent, testCase, { target: btn, signalName: "clicked" })
        window.focusTaker.forceActiveFocus()
        mouseClick(btn)
        compare(clicks.count, 1)
        verify(window.focusTaker.activeFocus)
        verify(!btn.activeFocus)
    }
}
