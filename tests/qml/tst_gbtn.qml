import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import Quorvella
import "fades.js" as Fades

PatientTestCase {
    id: testCase
    name: "GBtn"
    when: windowShown

    Component {
        id: groundComponent
        Window {
            width: 420
            height: 240
            visible: true
            color: Tema.bg

            property alias focusTaker: focusTaker

            TextInput { id: focusTaker; x: 300; y: 200; width: 80; height: 20 }
        }
    }

    Component {
        id: btnComponent
        GBtn { x: 20; y: 20 }
    }

    Component {
        id: textComponent
        Text { font.family: Tema.font; font.pixelSize: 13; font.weight: 600 }
    }

    Component {
        id: capsComponent
        Text { font.family: Tema.font; font.pixelSize: 11; font.weight: 700; font.letterSpacing: 1.2 }
    }

    Component {
        id: columnComponent
        ColumnLayout {
            width: 300
            spacing: 0

            property alias first: first
            property alias second: second

            GLabel { id: first; text: "sezione" }
            GLabel { id: second; text: "Altra sezione"; divider: true }
        }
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

    function row(btn) { return btn.contentItem.children[0] }
    function icon(btn) { return row(btn).children[0] }
    function label(btn) { return row(btn).children[1] }

    function sameColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + ", expected " + expected)
    }

    function hover(btn) {
        mouseMove(btn, btn.width / 2, btn.height / 2)
        tryVerify(() => btn.hovered)
    }

    function test_size_data() {
        return [
            { tag: "blank", text: "", icon: "", width: 36 },
            { tag: "icon only", text: "", icon: "chiudi", width: 36 },
            { tag: "one letter", text: "I", icon: "", width: -1 },
            { tag: "text", text: "Nuovo evento", icon: "", width: -1 },
            { tag: "icon and text", text: "Nuovo evento", icon: "piu", width: -2 },
            { tag: "a number shows as digits", text: 42, icon: "", width: -1 }
        ]
    }

    function test_size(data) {
        const window = ground()
        const btn = make(window, { text: data.text, iconName: data.icon })
        const probe = createTemporaryObject(textComponent, window.contentItem, { text: String(data.text) })
        const width = data.width > 0 ? data.width
                    : data.width === -1 ? Math.max(36, probe.implicitWidth + 26)
                    : 17 + 8 + probe.implicitWidth + 26
        compare(btn.implicitHeight, 36)
        compare(btn.implicitWidth, width)
        compare(btn.availableWidth, btn.width)
        compare(icon(btn).visible, data.icon !== "")
        compare(label(btn).visible, String(data.text) !== "")
        if (label(btn).visible) {
            compare(label(btn).text, String(data.text))
            compare(label(btn).font.pixelSize, 13)
            compare(label(btn).font.weight, 600)
            compare(label(btn).font.family, Tema.font)
        }
        if (icon(btn).visible)
            compare([icon(btn).width, icon(btn).height], [17, 17])
        // Centred at rest.
        compare(row(btn).x, (btn.width - row(btn).width) / 2)
    }

    function test_radius_data() {
        return [
            { tag: "36 px", height: 36, align: Qt.AlignHCenter, radius: 16 },
            { tag: "32 px: a pill", height: 32, align: Qt.AlignHCenter, radius: 16 },
            { tag: "28 px", height: 28, align: Qt.AlignHCenter, radius: 14 },
            { tag: "right alignment centres", height: 28, align: Qt.AlignRight, radius: 14 },
            { tag: "left, 36 px", height: 36, align: Qt.AlignLeft, radius: 12 },
            { tag: "left, 28 px", height: 28, align: Qt.AlignLeft, radius: 12 },
            { tag: "left, 20 px", height: 20, align: Qt.AlignLeft, radius: 12 }
        ]
    }

    function test_radius(data) {
        const btn = make(ground(), { text: "Vai", iconName: "piu", width: 160, height: data.height,
                                     align: data.align })
        compare(btn.background.radius, data.radius)
        compare(row(btn).x, data.align === Qt.AlignLeft ? 0 : (160 - row(btn).width) / 2)
    }

    // Flags as the user sets them; the expected ink by name of the theme's token.
    function test_looks_data() {
        const rows = [
            { tag: "plain", props: {}, hovered: false, ink: "gInk", fill: "none", border: 1 },
            { tag: "plain, hovered", props: {}, hovered: true, ink: "gInk", fill: "gHover", border: 1 },
            { tag: "flat", props: { flat: true }, hovered: false, ink: "gMut", fill: "none", border: 0 },
            { tag: "flat, hovered", props: { flat: true }, hovered: true, ink: "gInk", fill: "gHover", border: 0 },
            { tag: "danger", props: { danger: true }, hovered: false, ink: "live", fill: "none", border: 1 },
            { tag: "danger, flat, hovered", props: { danger: true, flat: true }, hovered: true, ink: "live",
              fill: "gHover", border: 0 },
            { tag: "primary", props: { primary: true }, hovered: false, ink: "gOnInk", fill: "gradient", border: 0 },
            { tag: "primary, hovered", props: { primary: true }, hovered: true, ink: "gOnInk",
              fill: "gradient", border: 0 },
            { tag: "primary and danger", props: { primary: true, danger: true }, hovered: false, ink: "gOnInk",
              fill: "gradient", border: 0 },
            { tag: "on and danger", props: { on: true, danger: true }, hovered: true, ink: "gOnInk",
              fill: "gradient", border: 0 },
            { tag: "on and flat", props: { on: true, flat: true }, hovered: false, ink: "gOnInk",
              fill: "gradient", border: 0 }
        ]
        const result = []
        for (const theme of ["scuro", "chiaro"]) {
            for (const r of rows)
                result.push(Object.assign({}, r, { tag: theme + ": " + r.tag, theme: theme }))
        }
        return result
    }

    function test_looks(data) {
        Settings.uiTheme = data.theme
        const properties = Object.assign({ text: "Salva", iconName: "piu" }, data.props)
        const btn = make(ground(), properties)
        if (data.hovered)
            hover(btn)
        compare(btn.filled, data.fill === "gradient")
        sameColor(btn.ink, Tema[data.ink], "ink")
        sameColor(label(btn).color, Tema[data.ink], "text")
        sameColor(icon(btn).color, Tema[data.ink], "icon")
        compare(btn.background.border.width, data.border)
        if (data.border > 0)
            sameColor(btn.background.border.color, Tema.gLine, "border")
        if (data.fill === "gradient") {
            const stops = btn.background.gradient.stops
            const g = Tema.gInk
            sameColor(stops[0].color, Qt.rgba(g.r, g.g, g.b, data.hovered ? 1 : 0.92), "top")
            sameColor(stops[1].color, Qt.rgba(g.r, g.g, g.b, data.hovered ? 0.8 : 0.72), "bottom")
        } else {
            verify(!btn.background.gradient, "no gradient")
            if (data.fill === "gHover")
                sameColor(btn.background.color, Tema.gHover, "veil")
            else
                compare(btn.background.color.a, 0)
        }
    }

    function test_disabledDimsBackgroundAndContentApart() {
        const btn = make(ground(), { text: "Salva", iconName: "piu", primary: true })
        compare(btn.background.opacity, 1)
        compare(btn.contentItem.opacity, 1)
        btn.enabled = false
        compare(btn.background.opacity, 0.35)
        compare(btn.contentItem.opacity, 0.45)
        // The look is kept under the dimming.
        sameColor(btn.ink, Tema.gOnInk, "ink")
        verify(btn.background.gradient, "still filled")
    }

    function test_longTextIsElidedBesideTheIcon_data() {
        return [
            { tag: "with icon", icon: "piu", room: 25 },
            { tag: "without icon", icon: "", room: 0 }
        ]
    }

    function test_longTextIsElidedBesideTheIcon(data) {
        const btn = make(ground(), { text: "Aggiungi alla scaletta tutte le canzoni scelte",
                                     iconName: data.icon, width: 150, align: Qt.AlignLeft })
        tryVerify(() => label(btn).truncated)
        verify(label(btn).width <= 150 - data.room, "text " + label(btn).width + " wide")
        verify(label(btn).width > 150 - data.room - 1)
        verify(row(btn).width <= 150)
        compare(row(btn).x, 0)
    }

    function test_pressScalesTheBackgroundOnly() {
        // Every step of the animation clock is seen, however busy the machine.
        fixture.stepAnimations()
        const btn = make(ground(), { text: "Vai" })
        mousePress(btn, 10, 10)
        verify(btn.down)
        sameColor(btn.background.color, Tema.gHover, "pressed veil")
        verify(btn.background.scale > 0.96, "animated, not set at once")
        tryVerify(() => btn.background.scale === 0.96)
        compare(btn.contentItem.scale, 1)
        // OutBack passes beyond 1 on the way back, for about the last 90 of its 140 ms.
        const back = Fades.record(fixture, btn.background, "scale")
        mouseRelease(btn, 10, 10)
        tryVerify(() => btn.background.scale === 1)
        back.stop()
        verify(back.values.some(v => v > 1), "overshoots on the way back: " + Fades.describe(back))
        verify(Fades.tookItsTime(back, 1, 140), "over its 140 ms: " + Fades.describe(back))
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

    function test_labelDrawsCapitals() {
        const window = ground()
        const column = createTemporaryObject(columnComponent, window.contentItem)
        const probe = createTemporaryObject(capsComponent, window.contentItem, { text: "SEZIONE" })
        const lower = createTemporaryObject(capsComponent, window.contentItem, { text: "sezione" })
        const first = column.first
        compare(first.text, "sezione")
        compare(first.implicitWidth, probe.implicitWidth)
        verify(first.implicitWidth > lower.implicitWidth)
        sameColor(first.color, Tema.gMut, "colour")
        compare(first.width, 300)
        compare(first.elide, Text.ElideRight)
    }

    function test_labelDivider() {
        const window = ground()
        const column = createTemporaryObject(columnComponent, window.contentItem)
        const line = l => l.children[0]
        compare(line(column.first).visible, false)
        compare(column.first.y, 6)
        compare(line(column.second).visible, true)
        compare(column.second.y, column.first.y + column.first.height + 22)
        compare(line(column.second).y, -13)
        compare(line(column.second).height, 1)
        compare(line(column.second).width, 300)
        sameColor(line(column.second).color, Tema.gLine, "line")
        column.second.divider = false
        compare(line(column.second).visible, false)
        tryCompare(column.second, "y", column.first.y + column.first.height + 6)
    }
}
