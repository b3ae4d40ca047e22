import QtQuick
import QtTest
import Quorvella

// The shortcut panel in the director window's side panel: the keys as this build shows them,
// the live caps that answer a click, and the light of the key just used.
PatientTestCase {
    id: testCase
    name: "PanelScorciatoie"
    when: windowShown

    property var window: null

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: hints; target: UiState; signalName: "keyHit" }
    SignalSpy { id: texts; target: Live; signalName: "textChanged" }

    function initTestCase() {
        window = controlComponent.createObject(testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        UiState.dialogs = 0
        Show.selectScaletta(0)
        Show.selectItem("L1")
        UiState.panel = "scorciatoie"
        tryVerify(() => findChild(window, "keyColumn") !== null)
        // The panel springs out and widens for a while: a click sent meanwhile misses its cap.
        waitForRest(findChild(window, "keyColumn"))
        hints.clear()
        texts.clear()
    }

    function cleanup() {
        UiState.panel = ""
        if (Live.logoOn)
            Show.toggleLogo()
    }

    function key(k, modifiers) {
        fixture.keyClick(window, k, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function cap(name) {
        return findChild(findChild(window, "keyColumn"), "cap:" + name)
    }

    function lit(name) {
        return Qt.colorEqual(findChild(cap(name), "capFace").color, Tema.gInk)
    }

    // The caps of every row, and the labels, as the panel draws them.
    function rows() {
        const shown = []
        const column = findChild(window, "keyColumn")
        for (let i = 0; i < column.children.length; ++i) {
            const row = column.children[i]
            if (row.caps === undefined)
                continue
            const caps = []
            for (let c = 0; c < row.children.length; ++c) {
                const item = row.children[c]
                if (String(item.objectName).startsWith("cap:"))
                    caps.push(findChild(item, "capText").text)
            }
            shown.push({ caps: caps, label: findChild(row, "keyLabel").text })
        }
        return shown
    }

    function test_rowsAsThisBuildShowsThem() {
        fixture.setMac(false)
        const shown = rows()
        compare(shown.map(r => r.caps), [
            ["→", "Spazio"], ["←"], ["PgDn"], ["PgUp"], ["Esc"], ["B"], ["F12", "L"], ["Ctrl+D"],
            ["Ctrl+K"], ["Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"], ["Ctrl+C", "Ctrl+V"],
            ["Ctrl+Più", "Ctrl+Meno"],
            ["Ctrl", "Shift"]
        ])
        compare(shown[0].label, "Slide successiva")
        compare(shown[10].label, "Copia e incolla le slide (Ctrl+V con altro testo: Incolla passo)")
        // Sized after the cap as written: "⌘D" keeps the large size though it reads "Ctrl+D".
        const ctrlD = cap("⌘D")
        const text = findChild(ctrlD, "capText")
        compare(text.font.pixelSize, 15)
        // Laid out to whole pixels.
        fuzzyCompare(ctrlD.width, Math.max(36, text.implicitWidth + 18), 1)
        verify(ctrlD.width > 36)
        compare(findChild(cap("Spazio"), "capText").font.pixelSize, 12)
        compare(findChild(cap("⇧⌘Z"), "capText").font.pixelSize, 12)
        compare(cap("B").width, 36)
        compare(cap("B").height, 32)
    }

    // L lights both caps of the logo row, as long as no other key comes.
    function test_keyLightsItsRow() {
        key(Qt.Key_L)
        verify(lit("F12"))
        verify(lit("L"))
        verify(!lit("B"))
        tryVerify(() => !lit("F12"), 10000)
        verify(!lit("L"))
    }

    // A second key moves the light, which lasts from that key on.
    function test_secondKeyMovesTheLight() {
        key(Qt.Key_L)
        // The time between the keys is what is tested; a late return only shortens the check.
        wait(150)
        // Taken before the key: the light starts while the key is handled.
        const second = Date.now()
        key(Qt.Key_B)
        verify(!lit("F12"))
        verify(lit("B"))
        wait(180)
        // Past the first key's time (about 130 ms after the second key), within the second's
        // (280 ms). A light timed from the first key is told apart with room to spare: the
        // light's timer once ended a few milliseconds short of 270.
        if (Date.now() - second < 200)
            verify(lit("B"))
        tryVerify(() => !lit("B"), 10000)
        verify(Date.now() - second >= 200)
    }

    function test_clickOnLiveCaps() {
        fixture.showText({ "key": "L1/L1-1", "testo": "Benvenuti" })
        texts.clear()
        const key0 = Live.text.key
        mouseClick(cap("Spazio"))
        compare(hints.count, 1)
        compare(hints.signalArguments[0][0], "→")
        verify(Live.text.key !== key0)
        verify(lit("→"))
        verify(lit("Spazio"))
        // The Escape key would close the panel; the cap blanks the text.
        mouseClick(cap("Esc"))
        compare(hints.signalArguments[1][0], "Esc")
        verify(!Live.textOn)
        verify(lit("Esc"))
        compare(UiState.panel, "scorciatoie")
        mouseClick(cap("L"))
        compare(hints.signalArguments[2][0], "F12")
        verify(Live.logoOn)
    }

    function test_escapeKeyClosesThePanel() {
        fixture.showText({ "key": "L1/L1-1", "testo": "Benvenuti" })
        key(Qt.Key_Escape)
        compare(UiState.panel, "")
        compare(Live.text.testo, "Benvenuti")
        compare(hints.count, 0)
    }

    function test_hoverShade_data() {
        return [
            { tag: "dark", theme: "scuro", factor: 1.15 },
            { tag: "light", theme: "chiaro", factor: 0.97 }
        ]
    }

    // Under the pointer a live cap turns a shade lighter (dark) or darker (light); others stay.
    function test_hoverShade(row) {
        Settings.uiTheme = row.theme
        const face = findChild(cap("B"), "capFace")
        verify(Qt.colorEqual(face.color, Tema.gRaised))
        mouseMove(cap("B"))
        tryVerify(() => Qt.colorEqual(face.color, Qt.lighter(Tema.gRaised, row.factor)))
        mouseMove(cap("⌘K"))
        tryVerify(() => Qt.colorEqual(face.color, Tema.gRaised))
        verify(Qt.colorEqual(findChild(cap("⌘K"), "capFace").color, Tema.gRaised))
        Settings.uiTheme = "scuro"
    }

    function test_preparationCapsDoNothing_data() {
        return [
            { tag: "Ctrl+K", cap: "⌘K" },
            { tag: "Ctrl+Shift+Z", cap: "⇧⌘Z" },
            { tag: "Ctrl+V", cap: "⌘V" },
            { tag: "Ctrl", cap: "⌘" }
        ]
    }

    function test_preparationCapsDoNothing(row) {
        const undo = Show.undoText
        const on = Live.outputOn
        // Only live caps take the pointer and show the pointing hand.
        compare(findChild(cap("Spazio"), "capArea").cursorShape, Qt.PointingHandCursor)
        compare(findChild(cap(row.cap), "capArea"), null)
        mouseClick(cap(row.cap))
        compare(hints.count, 0)
        compare(texts.count, 0)
        compare(Show.undoText, undo)
        compare(Live.outputOn, on)
        verify(!lit(row.cap))
    }
}
