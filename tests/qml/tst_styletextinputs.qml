import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The style's text field, text area and spin box, made through Qt Quick Controls with the style
// selected, in windows filled with either column of the colour contract.
StyleTestCase {
    id: testCase
    name: "StyleTextInputs"

    Component {
        id: textFieldComponent
        TextField { x: 20; y: 20 }
    }

    Component {
        id: textAreaComponent
        TextArea { x: 20; y: 80 }
    }

    Component {
        id: spinBoxComponent
        SpinBox { x: 20; y: 200; to: 100000 }
    }

    Component {
        id: comboBoxComponent
        ComboBox { x: 20; y: 260; model: ["Pubblico", "Palco", "Regia"] }
    }

    // A document's key handler on the spin box, as the canvas editor attaches one for undo.
    Component {
        id: handledSpinBoxComponent
        SpinBox {
            property int takes: -1
            property int modifiers: Qt.NoModifier
            property int taken: 0

            x: 20
            y: 200
            to: 100000
            Keys.onPressed: event => {
                event.accepted = event.key === takes && event.modifiers === modifiers
                if (event.accepted)
                    ++taken
            }
        }
    }

    readonly property var components: ({
        "TextField": textFieldComponent,
        "TextArea": textAreaComponent,
        "SpinBox": spinBoxComponent,
        "ComboBox": comboBoxComponent
    })

    function placeholderOf(control) {
        return findChild(control, "placeholder")
    }

    // The fields are text items themselves; the spin and combo boxes hold one.
    function textItemOf(control) {
        return control.contentItem || control
    }

    // Text field

    function test_textFieldSizeIgnoresItsText_data() {
        return [
            { tag: "empty", text: "", placeholder: "" },
            { tag: "200 characters", text: "x".repeat(200), placeholder: "" },
            { tag: "long placeholder", text: "", placeholder: "Cerca tra canti, versetti e presentazioni" }
        ]
    }

    function test_textFieldSizeIgnoresItsText(row) {
        const window = host()
        const field = make(textFieldComponent, window, { text: row.text, placeholderText: row.placeholder })
        compare(field.implicitWidth, 120)
        compare(field.implicitHeight, 32)
        compare([field.topPadding, field.bottomPadding, field.leftPadding, field.rightPadding], [7, 7, 10, 10])
        compare(field.font.pixelSize, 13)
        compare(field.background.radius, 10)
    }

    // An insets' worth of room goes to the box, not to the text.
    function test_textFieldInsetsWiden() {
        const window = host()
        const field = make(textFieldComponent, window, { leftInset: 6, rightInset: 4 })
        compare(field.implicitWidth, 130)
    }

    function test_placeholderFollowsTheText_data() {
        return [
            { tag: "TextField", component: "TextField" },
            { tag: "TextArea", component: "TextArea" }
        ]
    }

    function test_placeholderFollowsTheText(row) {
        const window = host()
        const field = make(components[row.component], window, { placeholderText: "Titolo" })
        const placeholder = placeholderOf(field)
        verify(placeholder)
        compare(placeholder.text, "Titolo")
        compare(placeholder.x, field.leftPadding)
        compare(placeholder.y, field.topPadding)
        compare(placeholder.width, field.width - field.leftPadding - field.rightPadding)
        verify(placeholder.visible)

        field.forceActiveFocus()
        typeKey(window, Qt.Key_A)
        compare(field.text, "a")
        verify(!placeholder.visible)
        typeKey(window, Qt.Key_Backspace)
        compare(field.text, "")
        verify(placeholder.visible)
    }

    // Too long for the box: the field cuts its placeholder on one line, the area wraps it.
    function test_longPlaceholder_data() {
        return [
            { tag: "TextField", component: "TextField", elided: true, wraps: false },
            { tag: "TextArea", component: "TextArea", elided: false, wraps: true }
        ]
    }

    function test_longPlaceholder(row) {
        const window = host()
        const field = make(components[row.component], window,
                           { placeholderText: "Scrivi qui il testo che apparirà sullo schermo del pubblico" })
        const placeholder = placeholderOf(field)
        compare(field.width, 120)
        compare(placeholder.truncated, row.elided)
        compare(placeholder.lineCount > 1, row.wraps)
    }

    // Text area

    function test_textAreaGrowsWithItsLines() {
        const window = host()
        const area = make(textAreaComponent, window)
        compare(area.implicitWidth, 120)
        compare(area.implicitHeight, 60)
        compare(area.padding, 10)
        compare(area.wrapMode, TextEdit.Wrap)
        compare(area.background.implicitWidth, 0)
        compare(area.background.implicitHeight, 0)

        // One line stays inside the 60.
        area.text = "Amen"
        compare(area.implicitHeight, 60)

        area.text = "Santo\nSanto\nSanto\nè il Signore"
        verify(area.contentHeight > 40, "four lines are " + area.contentHeight + " high")
        compare(area.implicitHeight, area.contentHeight + 20)
    }

    // Spin box

    function test_spinBoxParts() {
        const window = host()
        const spin = make(spinBoxComponent, window)
        compare(spin.implicitWidth, 130)
        compare(spin.implicitHeight, 32)
        verify(spin.editable)
        compare([spin.leftPadding, spin.rightPadding], [30, 30])
        compare(spin.background.radius, 8)

        spin.width = 200
        const up = spin.up.indicator
        const down = spin.down.indicator
        compare([up.x, up.y, up.width, up.height], [200 - 28, 2, 26, 28])
        compare([down.x, down.y, down.width, down.height], [2, 2, 26, 28])
        compare(up.radius, 6)
        compare(up.children[0].text, "+")
        // The minus sign, not a hyphen.
        compare(down.children[0].text, "\u2212")
        compare(up.children[0].font.pixelSize, 15)
        // The number sits centred between the buttons.
        compare(spin.contentItem.x, 30)
        compare(spin.contentItem.width, 200 - 60)
        compare(spin.contentItem.horizontalAlignment, Qt.AlignHCenter)

        const fixed = make(spinBoxComponent, window, { editable: false })
        verify(fixed.contentItem.readOnly)
    }

    // What a handler on the spin box accepts never reaches the field; the rest is typed in.
    function test_spinBoxKeysReachItsUsersFirst_data() {
        return [
            { tag: "undo taken", takes: Qt.Key_Z, modifiers: Qt.ControlModifier,
              key: Qt.Key_Z, keyModifiers: Qt.ControlModifier, text: "51", taken: 1 },
            { tag: "digit taken", takes: Qt.Key_7, modifiers: Qt.NoModifier,
              key: Qt.Key_7, keyModifiers: Qt.NoModifier, text: "51", taken: 1 },
            { tag: "digit nobody takes", takes: Qt.Key_Z, modifiers: Qt.ControlModifier,
              key: Qt.Key_7, keyModifiers: Qt.NoModifier, text: "517", taken: 0 },
            // Nobody takes the undo key: the field undoes its own typing.
            { tag: "undo nobody takes", takes: Qt.Key_Y, modifiers: Qt.ControlModifier,
              key: Qt.Key_Z, keyModifiers: Qt.ControlModifier, text: "5", taken: 0 }
        ]
    }

    function test_spinBoxKeysReachItsUsersFirst(row) {
        const window = host()
        const spin = make(handledSpinBoxComponent, window,
                          { value: 5, takes: row.takes, modifiers: row.modifiers })
        spin.contentItem.forceActiveFocus()
        spin.contentItem.cursorPosition = spin.contentItem.length
        typeKey(window, Qt.Key_1)
        compare(spin.contentItem.text, "51")
        typeKey(window, row.key, row.keyModifiers)
        compare(spin.contentItem.text, row.text)
        compare(spin.taken, row.taken)
    }

    function test_spinButtonsLightUpOnTheirOwn_data() {
        return [ { tag: "up", button: "up", other: "down" }, { tag: "down", button: "down", other: "up" } ]
    }

    function test_spinButtonsLightUpOnTheirOwn(row) {
        const window = host()
        const spin = make(spinBoxComponent, window, { value: 50, hoverEnabled: true })
        const button = spin[row.button].indicator
        const other = spin[row.other].indicator
        sameColor(button.color, "transparent", "at rest")

        mouseMove(button, 13, 14)
        tryVerify(() => spin[row.button].hovered)
        sameColor(button.color, window.palette.button, "hovered")
        sameColor(other.color, "transparent", "the other one")
        mousePress(button, 13, 14)
        sameColor(button.color, window.palette.highlight, "pressed")
        sameColor(other.color, "transparent", "the other one while pressed")
        mouseRelease(button, 13, 14)
        compare(spin.value, row.button === "up" ? 51 : 49)
        mouseMove(window.contentItem, 600, 600)
        tryVerify(() => Qt.colorEqual(button.color, "transparent"))
    }

    // All three

    function test_fieldColours_data() {
        const rows = []
        for (const component of ["TextField", "TextArea", "SpinBox"]) {
            for (const host of hostAndThemes_data())
                rows.push({ tag: component + ", " + host.tag, component: component,
                            column: host.column, theme: host.theme })
        }
        return rows
    }

    function test_fieldColours(row) {
        const window = host(row)
        const control = make(components[row.component], window)
        const text = textItemOf(control)
        sameColor(control.background.color, window.palette.base, "box")
        sameColor(control.background.border.color, window.palette.mid, "border")
        compare(control.background.border.width, 1)
        sameColor(text.color, window.palette.text, "text")
        sameColor(text.selectionColor, window.palette.highlight, "selection")
        sameColor(text.selectedTextColor, window.palette.highlightedText, "selected text")
        if (row.component !== "SpinBox") {
            sameColor(control.placeholderTextColor, window.palette.placeholderText, "placeholder colour")
            sameColor(placeholderOf(control).color, window.palette.placeholderText, "placeholder")
        } else {
            sameColor(control.up.indicator.children[0].color, window.palette.text, "plus")
            sameColor(control.down.indicator.children[0].color, window.palette.text, "minus")
        }

        // Any active focus counts, not only the keyboard's.
        control.forceActiveFocus(Qt.MouseFocusReason)
        compare(control.background.border.width, 2)
        sameColor(control.background.border.color, window.palette.highlight, "focus border")
    }

    // A placeholder colour that a document sets wins over the palette's.
    function test_placeholderColourCanBeOverridden() {
        const window = host()
        const field = make(textFieldComponent, window, { placeholderText: "Nome", placeholderTextColor: "red" })
        sameColor(placeholderOf(field).color, "red", "placeholder")
    }

    // Only the box fades; the text stays at full strength.
    function test_disabledControlFadesOnlyItsBox_data() {
        return [
            { tag: "TextField", component: "TextField" },
            { tag: "TextArea", component: "TextArea" },
            { tag: "SpinBox", component: "SpinBox" },
            { tag: "ComboBox", component: "ComboBox" }
        ]
    }

    function test_disabledControlFadesOnlyItsBox(row) {
        const window = host()
        const control = make(components[row.component], window, { enabled: false })
        const text = textItemOf(control)
        compare(control.background.opacity, 0.5)
        compare(control.opacity, 1)
        compare(text.opacity, 1)
        sameColor(text.color, window.palette.text, "text")
        if (row.component === "SpinBox") {
            compare(control.up.indicator.opacity, 1)
            compare(control.down.indicator.opacity, 1)
        }
        control.enabled = true
        compare(control.background.opacity, 1)
    }
}
