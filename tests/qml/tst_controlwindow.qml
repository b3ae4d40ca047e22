import QtQuick
import QtTest
import Quorvella
import QtQuick.Controls as Controls

// The director window fills the palette the controls paint with from the theme.
PatientTestCase {
    id: testCase
    name: "ControlWindow"
    when: windowShown

    Component {
        id: controlComponent
        Control { width: 400; height: 300 }
    }

    Component {
        id: checkBoxComponent
        Controls.CheckBox { text: "Anteprima"; checked: true }
    }

    function init() {
        Settings.uiTheme = "scuro"
    }

    function cleanupTestCase() {
        init()
    }

    function test_paletteComesFromTheTheme_data() {
        return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
    }

    function test_paletteComesFromTheTheme(row) {
        Settings.uiTheme = row.theme
        const window = createTemporaryObject(controlComponent, testCase)
        verify(window)
        const roles = {
            window: Tema.panel, base: Tema.field, text: Tema.ink, button: Tema.hi,
            highlight: Tema.sel, highlightedText: Tema.onColor, mid: Tema.fieldLine,
            placeholderText: Tema.mut, toolTipBase: Tema.tip, toolTipText: Tema.tipInk,
            windowText: Tema.ink, buttonText: Tema.ink, alternateBase: Tema.panel,
            dark: Tema.line, light: Tema.hi
        }
        for (const role in roles)
            verify(Qt.colorEqual(window.palette[role], roles[role]),
                   role + ": " + window.palette[role] + ", expected " + roles[role])
        compare(window.font.family, "Inter Variable")
    }

    // Bindings, not copies: a control already shown changes with the theme.
    function test_themeSwitchRecoloursControlsAtOnce() {
        const window = createTemporaryObject(controlComponent, testCase)
        const box = createTemporaryObject(checkBoxComponent, window.contentItem)
        verify(Qt.colorEqual(box.indicator.color, "#4EA1FF"))
        verify(Qt.colorEqual(box.contentItem.color, "#ECECEF"))
        Settings.uiTheme = "chiaro"
        verify(Qt.colorEqual(box.indicator.color, "#2F7BEA"))
        verify(Qt.colorEqual(box.contentItem.color, "#1B1C20"))
        compare(box.font.family, "Inter Variable")
    }
}
