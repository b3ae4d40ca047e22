import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The colour field: swatches and their marks, the code field, and the colour dialog.
PatientTestCase {
    id: testCase
    name: "ColorField"
    when: windowShown

    Window {
        id: ground
        width: 400
        height: 200
        visible: true
    }

    Component {
        id: fieldComponent
        ColorField {
            width: 300
        }
    }

    SignalSpy {
        id: picks
        signalName: "picked"
    }

    property var field: null

    function init() {
        ground.requestActivate()
        tryCompare(ground, "active", true)
    }

    function make(props) {
        field = createTemporaryObject(fieldComponent, ground.contentItem, props || {})
        verify(field)
        picks.target = field
        picks.clear()
        return field
    }

    function swatches() {
        const out = []
        const walk = item => {
            const children = item.children || []
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (String(child.objectName).startsWith("swatch"))
                    out.push(child)
                walk(child)
            }
        }
        walk(field)
        return out
    }

    function marked() {
        return swatches().filter(s => s.marked).map(s => s.modelData)
    }

    function picked() {
        return picks.signalArguments.map(a => a[0])
    }

    function test_swatches_data() {
        return [
            { tag: "seven, empty value", allowEmpty: false, value: "", count: 7, first: "#FFFFFF",
              marked: [] },
            { tag: "eight, empty first and marked", allowEmpty: true, value: "", count: 8,
              first: "", marked: [""] },
            { tag: "lower case marks", allowEmpty: false, value: "#0c4a5e", count: 7,
              first: "#FFFFFF", marked: ["#0C4A5E"] },
            { tag: "short form marks none", allowEmpty: true, value: "#FFF", count: 8, first: "",
              marked: [] },
            { tag: "named colour marks none", allowEmpty: false, value: "white", count: 7,
              first: "#FFFFFF", marked: [] }
        ]
    }

    function test_swatches(row) {
        make({ allowEmpty: row.allowEmpty, value: row.value })
        const all = swatches()
        compare(all.length, row.count)
        compare(all[0].modelData, row.first)
        compare(marked(), row.marked)
    }

    function test_clickOnTheMarkedSwatchEmitsAgain() {
        make({ value: "#0C4A5E" })
        const swatch = findChild(field, "swatch#0C4A5E")
        verify(swatch.marked)
        mouseClick(swatch)
        compare(picked(), ["#0C4A5E"])
    }

    function test_emptySwatch() {
        make({ allowEmpty: true, value: "#000000" })
        const empty = findChild(field, "swatchEmpty")
        compare(empty.ToolTip.text, "dal template")
        mouseClick(empty)
        compare(picked(), [""])
    }

    function test_codeField_data() {
        return [
            { tag: "trimmed, case kept", value: "#FFFFFF", typed: " #12ab34 ", emitted: ["#12ab34"] },
            { tag: "current value again", value: "#12AB34", typed: "#12AB34", emitted: [] },
            { tag: "emptied", value: "#12AB34", typed: "", emitted: [""] },
            { tag: "not validated", value: "", typed: "rosso scuro", emitted: ["rosso scuro"] }
        ]
    }

    function test_codeField(row) {
        make({ value: row.value })
        const code = findChild(field, "code")
        code.forceActiveFocus()
        code.selectAll()
        if (row.typed === "")
            fixture.keyClick(ground, Qt.Key_Delete, Qt.NoModifier)
        else
            fixture.typeText(ground, row.typed)
        fixture.keyClick(ground, Qt.Key_Return, Qt.NoModifier)
        compare(picked(), row.emitted)
        // The field shows the owner's value again, whatever it did with the choice.
        compare(code.text, row.value)
    }

    function test_dialog_data() {
        return [
            { tag: "opaque", colour: Qt.rgba(0.5, 0.25, 1, 1), emitted: "#8040FF" },
            { tag: "half transparent", colour: Qt.rgba(0.5, 0.25, 1, 0.5), emitted: "#8040FF" },
            { tag: "leading zeros", colour: Qt.rgba(0, 0.02, 0.05, 1), emitted: "#00050D" }
        ]
    }

    function test_dialog(row) {
        make({ value: "#0C4A5E" })
        const dialog = findChild(field, "colorDialog")
        compare(dialog.title, "Colore")
        dialog.selectedColor = row.colour
        dialog.accepted()
        compare(picked(), [row.emitted])
    }

    function test_moreStartsOnTheValueOrWhite_data() {
        return [
            { tag: "empty", value: "", start: "#ffffff" },
            { tag: "a colour", value: "#0C4A5E", start: "#0c4a5e" }
        ]
    }

    function test_moreStartsOnTheValueOrWhite(row) {
        make({ value: row.value })
        const dialog = findChild(field, "colorDialog")
        dialog.selectedColor = "#123456"
        const more = findChild(field, "more")
        compare(more.text, "Altri…")
        mouseClick(more)
        compare(String(dialog.selectedColor), row.start)
        tryCompare(dialog, "visible", true)
        dialog.reject()
        tryCompare(dialog, "visible", false)
        compare(picks.count, 0)
    }
}
