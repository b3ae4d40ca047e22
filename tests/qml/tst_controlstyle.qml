import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The style's controls, as the program's documents get them through Qt Quick Controls, in windows
// filled with either column of the colour contract, in both themes.
StyleTestCase {
    id: testCase
    name: "ControlStyle"

    Component {
        id: checkBoxComponent
        CheckBox { text: "Mostra le note del relatore" }
    }

    Component {
        id: sliderComponent
        Slider { x: 20; y: 20; width: 200 }
    }

    Component {
        id: scrollBarComponent
        ScrollBar { x: 20; y: 20; height: 200 }
    }

    Component {
        id: toolTipComponent
        ToolTip {}
    }

    Component {
        id: ownerComponent
        Rectangle { x: 200; y: 600; width: 120; height: 32 }
    }

    // The style's documents for the controls it restyles; Qt's Basic style for every other one.
    function test_styleResolvesControls() {
        failOnWarning(/is not installed|QuorvellaStyle/)
        const window = host()
        const box = Qt.createQmlObject("import QtQuick.Controls\nCheckBox { text: \"Audio\" }",
                                       window.contentItem, "checkbox")
        compare(box.indicator.width, 18)
        compare(box.indicator.height, 18)
        compare(box.indicator.radius, 5)
        // Basic's button: 100 x 40 background, padding 6.
        const button = Qt.createQmlObject("import QtQuick.Controls\nButton { text: \"Audio\" }",
                                          window.contentItem, "button")
        compare(button.background.implicitWidth, 100)
        compare(button.background.implicitHeight, 40)
        compare(button.padding, 6)
        box.destroy()
        button.destroy()
    }

    // CheckBox

    function test_checkBoxMeasures() {
        const window = host()
        const box = make(checkBoxComponent, window)
        compare(box.indicator.width, 18)
        compare(box.indicator.height, 18)
        compare(box.indicator.radius, 5)
        compare(box.indicator.x, box.leftPadding)
        compare(box.font.pixelSize, 13)
        // The indicator and the spacing count twice: text + 26 of label padding + 18 + 8 + 4 + 4.
        compare(box.implicitWidth, textWidth(window, box.text, box.font) + 60)
        compare(box.contentItem.leftPadding, 26)
    }

    function test_checkBoxColours_data() { return hostAndThemes_data() }

    function test_checkBoxColours(row) {
        const window = host(row)
        const box = make(checkBoxComponent, window)
        const mark = box.indicator.children[0]

        sameColor(box.indicator.color, window.palette.base, "unchecked fill")
        compare(box.indicator.border.width, 1.5)
        sameColor(box.indicator.border.color, window.palette.placeholderText, "unchecked border")
        sameColor(box.contentItem.color, window.palette.text, "label")
        verify(!mark.visible)

        box.checked = true
        sameColor(box.indicator.color, window.palette.highlight, "checked fill")
        compare(box.indicator.border.width, 0)
        verify(mark.visible)
        compare(mark.objectName, "checkMark")
        sameColor(mark.color, window.palette.highlightedText, "check mark")
    }

    function test_checkBoxKeyboardFocus() {
        const window = host()
        const box = make(checkBoxComponent, window)
        box.forceActiveFocus(Qt.TabFocusReason)
        verify(box.visualFocus)
        sameColor(box.indicator.border.color, window.palette.highlight, "focus border")
        compare(box.indicator.border.width, 1.5)
        box.checked = true
        compare(box.indicator.border.width, 0)

        // Focus that the mouse gives is no keyboard focus: no highlight.
        box.checked = false
        box.focus = false
        box.forceActiveFocus(Qt.MouseFocusReason)
        verify(!box.visualFocus)
        sameColor(box.indicator.border.color, window.palette.placeholderText, "mouse focus border")
    }

    function test_disabledCheckBoxFadesOnlyItsLabel() {
        const window = host()
        const box = make(checkBoxComponent, window, { enabled: false, checked: true })
        compare(box.contentItem.opacity, 0.5)
        compare(box.indicator.opacity, 1)
        sameColor(box.indicator.color, window.palette.highlight, "disabled checked fill")
        box.enabled = true
        compare(box.contentItem.opacity, 1)
    }

    function test_narrowCheckBoxWrapsItsLabel() {
        const window = host()
        const box = make(checkBoxComponent, window, { width: 120 })
        tryVerify(() => box.contentItem.lineCount > 1)
        compare(box.implicitHeight, box.contentItem.implicitHeight + 8)
        const wide = make(checkBoxComponent, window)
        compare(wide.contentItem.lineCount, 1)
        compare(wide.implicitHeight, Math.max(18, wide.contentItem.implicitHeight) + 8)
    }

    // Slider

    function test_sliderHandleAndFill_data() {
        return [
            { tag: "at 0", value: 0, fillEndsAt: 0 },
            { tag: "at 0.5", value: 0.5, fillEndsAt: 0.5 },
            { tag: "at 1", value: 1, fillEndsAt: 1 }
        ]
    }

    // The filled track ends under the handle: at its left edge, its centre, its right edge.
    function test_sliderHandleAndFill(row) {
        const window = host()
        const slider = make(sliderComponent, window, { value: row.value })
        const handle = slider.handle
        compare(handle.width, 16)
        compare(handle.radius, 8)
        compare(handle.x, slider.leftPadding + row.value * (slider.availableWidth - 16))
        if (row.value === 0)
            compare(handle.x, slider.leftPadding)
        if (row.value === 1)
            compare(handle.x + handle.width, slider.width - slider.rightPadding)
        const fill = slider.background.children[1]
        compare(slider.background.x + fill.width, handle.x + row.fillEndsAt * handle.width)
        compare(slider.background.height, 4)
        compare(slider.background.y, slider.topPadding + slider.availableHeight / 2 - 2)
    }

    function test_sliderColours_data() { return hostAndThemes_data() }

    function test_sliderColours(row) {
        const window = host(row)
        const slider = make(sliderComponent, window, { value: 0.5 })
        sameColor(slider.background.children[0].color, window.palette.mid, "track")
        sameColor(slider.background.children[1].color, window.palette.highlight, "fill")
        sameColor(slider.handle.color, window.palette.window, "handle at rest")
        sameColor(slider.handle.border.color, window.palette.highlight, "handle ring")
        compare(slider.handle.border.width, 2)

        mousePress(slider.handle, 8, 8)
        sameColor(slider.handle.color, window.palette.highlight, "pressed handle")
        mouseRelease(slider.handle, 8, 8)
        sameColor(slider.handle.color, window.palette.window, "released handle")
    }

    function test_sliderSize() {
        const window = host()
        const slider = make(sliderComponent, window)
        compare(slider.implicitWidth, 160)
        compare(slider.implicitHeight, 24)
        compare(slider.padding, 4)
    }

    // ScrollBar

    function test_scrollBarShowsOnlyWhenTheContentDoesNotFit_data() {
        return [
            { tag: "fits, always on", size: 1, policy: ScrollBar.AlwaysOn, visible: false },
            { tag: "fits, as needed", size: 1, policy: ScrollBar.AsNeeded, visible: false },
            { tag: "too long, always on", size: 0.5, policy: ScrollBar.AlwaysOn, visible: true },
            { tag: "too long, as needed", size: 0.5, policy: ScrollBar.AsNeeded, visible: true },
            { tag: "too long, always off", size: 0.5, policy: ScrollBar.AlwaysOff, visible: false }
        ]
    }

    function test_scrollBarShowsOnlyWhenTheContentDoesNotFit(row) {
        const window = host()
        const bar = make(scrollBarComponent, window, { size: row.size, policy: row.policy })
        compare(bar.visible, row.visible)
    }

    function test_scrollBarHandle() {
        const window = host()
        const bar = make(scrollBarComponent, window,
                         { size: 0.01, policy: ScrollBar.AlwaysOn, hoverEnabled: true })
        compare(bar.minimumSize, 0.1)
        compare(bar.implicitWidth, 8)
        compare(bar.padding, 1)
        // A tiny size still gives a tenth of the bar.
        waitForRendering(bar)
        fuzzyCompare(bar.contentItem.height, bar.availableHeight * 0.1, 0.01)
        compare(bar.contentItem.radius, 3)
        sameColor(bar.contentItem.color, window.palette.placeholderText, "handle")

        compare(bar.contentItem.opacity, 0.3)
        mouseMove(bar, 4, 10)
        tryCompare(bar.contentItem, "opacity", 0.6)
        mousePress(bar, 4, 10)
        compare(bar.contentItem.opacity, 0.9)
        mouseRelease(bar, 4, 10)
        mouseMove(window.contentItem, 400, 400)
        tryCompare(bar.contentItem, "opacity", 0.3)
    }

    function test_horizontalScrollBarSize() {
        const window = host()
        const bar = make(scrollBarComponent, window, { orientation: Qt.Horizontal })
        compare(bar.implicitWidth, 100)
        compare(bar.implicitHeight, 8)
    }

    // ToolTip

    function test_toolTipWidth_data() {
        return [
            { tag: "one letter", text: "I", width: 40, wraps: false },
            { tag: "one word", text: "OK", width: -1, wraps: false },
            { tag: "1000 characters", text: "parola ".repeat(143).slice(0, 1000), width: 360, wraps: true }
        ]
    }

    function test_toolTipWidth(row) {
        const window = host()
        const owner = make(ownerComponent, window)
        const tip = createTemporaryObject(toolTipComponent, owner, { text: row.text })
        tip.open()
        tryCompare(tip, "opened", true)
        const natural = textWidth(window, row.text, tip.font) + 26
        const expected = row.width < 0 ? Math.max(40, natural) : row.width
        compare(tip.implicitWidth, expected)
        compare(tip.width, expected)
        verify(tip.width >= 40)
        compare(tip.contentItem.lineCount > 1, row.wraps)
        compare(tip.contentItem.horizontalAlignment, row.wraps ? Text.AlignLeft : Text.AlignHCenter)
        // Centred over its owner and ending 8 above it.
        compare(tip.x, (owner.width - tip.implicitWidth) / 2)
        compare(tip.y, -tip.implicitHeight - 8)
        compare(tip.implicitHeight, tip.contentItem.implicitHeight + 17)
    }

    function test_toolTipSettings() {
        const tip = createTemporaryObject(toolTipComponent, null, { text: "Salva" })
        compare(tip.parent, null)
        compare(tip.x, 0)
        compare(tip.delay, 500)
        compare(tip.margins, 8)
        compare([tip.topPadding, tip.bottomPadding, tip.leftPadding, tip.rightPadding], [8, 9, 13, 13])
        compare(tip.font.pixelSize, 12)
        compare(tip.font.weight, Font.Medium)
    }

    function test_toolTipColours_data() { return hostAndThemes_data() }

    function test_toolTipColours(row) {
        const window = host(row)
        const owner = make(ownerComponent, window)
        const tip = createTemporaryObject(toolTipComponent, owner, { text: "Salva" })
        tip.open()
        tryCompare(tip, "opened", true)
        const box = tip.background.children[tip.background.children.length - 1]
        sameColor(box.color, window.palette.toolTipBase, "box")
        compare(box.radius, 9)
        sameColor(tip.contentItem.color, window.palette.toolTipText, "text")
    }

    // The software renderer draws no shadow: nothing is loaded, so a new size rebuilds nothing.
    function test_toolTipWithoutEffectsHasNoShadow() {
        const window = host()
        const owner = make(ownerComponent, window)
        const tip = createTemporaryObject(toolTipComponent, owner, { text: "Salva" })
        tip.open()
        tryCompare(tip, "opened", true)
        const shadow = findChild(tip.background, "tipShadow")
        verify(shadow.active)
        compare(shadow.item, null)
        tip.text = "Un testo molto più lungo del precedente"
        verify(shadow.active)
        compare(shadow.item, null)
    }
}
