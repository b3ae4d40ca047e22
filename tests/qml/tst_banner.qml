import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

PatientTestCase {
    id: testCase
    name: "Banner"
    when: windowShown

    Component {
        id: groundComponent
        Window {
            width: 640
            height: 240
            visible: true
            color: Tema.bg
        }
    }

    Component {
        id: bannerComponent
        Banner { x: 10; y: 10; width: 600 }
    }

    Component {
        id: probeComponent
        Text {
            textFormat: Text.PlainText
            font.family: Tema.font
            font.pixelSize: Tema.fsBody
            font.weight: Font.DemiBold
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    property var window: null

    function initTestCase() {
        Settings.uiTheme = "scuro"
        window = groundComponent.createObject(testCase)
        verify(window)
        waitForRendering(window.contentItem)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function make(properties) {
        const banner = createTemporaryObject(bannerComponent, window.contentItem, properties || {})
        verify(banner)
        return banner
    }

    function part(banner, name) {
        const item = findChild(banner, name)
        verify(item, name)
        return item
    }

    function test_markupIsShownCharacterForCharacter() {
        const banner = make({ text: "<b>x</b>" })
        const shown = part(banner, "bannerText")
        const probe = createTemporaryObject(probeComponent, window.contentItem, { text: "<b>x</b>" })
        compare(shown.text, "<b>x</b>")
        compare(shown.lineCount, 1)
        // Interpreted, the tags would vanish and the line would be only as wide as a bold "x".
        compare(shown.contentWidth, probe.contentWidth)
        verify(shown.contentWidth > 4 * probe.font.pixelSize)
    }

    function test_defaultsShowIconAndTextOnTheLiveColour() {
        const banner = make({ text: "Salvataggio non riuscito" })
        verify(Qt.colorEqual(banner.color, Tema.live))
        verify(part(banner, "bannerIcon").visible)
        verify(!part(banner, "bannerAction").visible)
        verify(!part(banner, "bannerClose").visible)
        // The icon is the tallest item of a one-line notice.
        compare(banner.implicitHeight, 20 + 18)
    }

    function test_buttons_data() {
        return [
            { tag: "neither", actionText: "", closable: false },
            { tag: "action only", actionText: "Riprova", closable: false },
            { tag: "close only", actionText: "", closable: true },
            { tag: "both", actionText: "Riprova", closable: true }
        ]
    }

    // A hidden button leaves its room to the text; the action stands left of the close button.
    function test_buttons(row) {
        const banner = make({ text: "Avviso", actionText: row.actionText, closable: row.closable })
        const action = part(banner, "bannerAction")
        const close = part(banner, "bannerClose")
        const text = part(banner, "bannerText")
        compare(action.visible, row.actionText !== "")
        compare(close.visible, row.closable)
        let taken = 0
        for (const button of [action, close]) {
            if (button.visible)
                taken += button.width + 12
        }
        compare(text.width, banner.width - 14 - 8 - 20 - 12 - taken)
        if (row.actionText !== "" && row.closable)
            verify(action.x + action.width <= close.x)
        for (const button of [action, close]) {
            if (button.visible)
                compare(button.mapToItem(banner, 0, 0).x + button.width <= banner.width - 8, true)
        }
    }

    function test_longTextWrapsAndTheBannerGrows() {
        const banner = make({ text: "Breve", actionText: "Apri", closable: true })
        const oneLine = banner.implicitHeight
        const sentence = "Il file di sfondo non si trova più nella cartella della libreria e la "
                + "diretta mostra lo sfondo precedente finché non scegli un altro sfondo. "
        banner.text = sentence + sentence + sentence
        const text = part(banner, "bannerText")
        verify(text.lineCount > 2, "lines: " + text.lineCount)
        // The row's size settles at the layout's next polish.
        tryVerify(() => banner.implicitHeight > oneLine)
        compare(banner.implicitHeight, text.implicitHeight + 18)
        banner.height = banner.implicitHeight
        waitForRendering(banner)
        // The icon and the buttons stay in the middle of the taller strip.
        for (const name of ["bannerIcon", "bannerAction", "bannerClose"]) {
            const item = part(banner, name)
            const middle = item.mapToItem(banner, 0, item.height / 2).y
            fuzzyCompare(middle, banner.height / 2, 1, name)
        }
    }

    function test_buttonsOnlyReport() {
        const banner = make({ text: "Avviso", actionText: "Riprova", closable: true })
        const actions = createTemporaryObject(spyComponent, testCase,
                                              { target: banner, signalName: "action" })
        const closes = createTemporaryObject(spyComponent, testCase,
                                             { target: banner, signalName: "closed" })
        waitForRendering(banner)
        mouseClick(part(banner, "bannerAction"))
        compare(actions.count, 1)
        compare(closes.count, 0)
        mouseClick(part(banner, "bannerClose"))
        compare(closes.count, 1)
        // An owner that ignores closed() keeps its banner.
        verify(banner.visible)
        compare(banner.text, "Avviso")
    }
}
