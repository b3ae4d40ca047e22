import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import Quorvella

PatientTestCase {
    id: testCase
    name: "GRow"
    when: windowShown

    Component {
        id: groundComponent
        Window {
            width: 420
            height: 300
            visible: true
            color: Tema.bg
        }
    }

    // The row as a list delegate uses it: a width given, a menu button and the menu inside.
    Component {
        id: rowComponent
        GRow {
            id: r
            y: 20
            width: 320
            title: "Culto della domenica"

            property var log: []
            property alias menuButton: menuButton
            property alias menu: menu

            onClicked: log.push("clicked")
            onRightClicked: log.push("rightClicked")
            onDoubleClicked: log.push("doubleClicked")

            GBtn { id: menuButton; flat: true; iconName: "altro"; width: 30; height: 30 }
            Menu { id: menu; MenuItem { text: "Rinomina…" } }
        }
    }

    Component {
        id: bareComponent
        GRow { title: "Senza larghezza" }
    }

    Component {
        id: layoutComponent
        ColumnLayout {
            width: 300
            property alias row: inLayout
            GRow { id: inLayout; title: "In colonna" }
        }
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

    function make(properties) {
        const r = createTemporaryObject(rowComponent, ground().contentItem, properties || {})
        verify(r)
        return r
    }

    function part(r, name) { return findChild(r, name) }

    function sameColor(actual, expected, what) {
        const close = Math.abs(actual.r - expected.r) < 0.005 && Math.abs(actual.g - expected.g) < 0.005
                      && Math.abs(actual.b - expected.b) < 0.005 && Math.abs(actual.a - expected.a) < 0.005
        verify(close, what + ": " + actual + ", expected " + expected)
    }

    function test_height_data() {
        return [
            { tag: "no subtitle", subtitle: "", height: 40, second: false },
            { tag: "a blank is a subtitle", subtitle: " ", height: 50, second: true },
            { tag: "subtitle", subtitle: "3 elementi", height: 50, second: true }
        ]
    }

    function test_height(data) {
        const r = make({ subtitle: data.subtitle })
        compare(r.implicitHeight, data.height)
        compare(r.height, data.height)
        compare(part(r, "subtitle").visible, data.second)
        r.implicitHeight = 36
        compare(r.height, 36)
    }

    function test_clicks_data() {
        return [
            { tag: "left click", button: Qt.LeftButton, double: false, log: ["clicked"] },
            { tag: "right click", button: Qt.RightButton, double: false, log: ["rightClicked"] },
            { tag: "left double click", button: Qt.LeftButton, double: true, log: ["clicked", "doubleClicked"] },
            { tag: "right double click", button: Qt.RightButton, double: true,
              log: ["rightClicked", "doubleClicked"] }
        ]
    }

    function test_clicks(data) {
        const r = make({ subtitle: "2 scalette", iconName: "scaletta", radio: true })
        // Over the texts, where most clicks land.
        if (data.double)
            mouseDoubleClickSequence(r, 120, 25, data.button)
        else
            mouseClick(r, 120, 25, data.button)
        compare(r.log, data.log)
        // On the dot too.
        r.log = []
        mouseClick(r, 17, 25, data.button)
        compare(r.log.length, 1)
    }

    function test_pressOnATrailingButtonIsNotTheRows() {
        const r = make()
        let pressed = 0
        r.menuButton.clicked.connect(() => ++pressed)
        mouseClick(r.menuButton)
        mouseDoubleClickSequence(r.menuButton, 15, 15, Qt.LeftButton)
        verify(pressed >= 2, "button clicks: " + pressed)
        compare(r.log, [])
    }

    function test_releaseOutsideIsNoClick() {
        const r = make()
        mousePress(r, 100, 20)
        mouseMove(r, 100, 90)
        mouseRelease(r, 100, 90)
        compare(r.log, [])
        // A long press released inside still counts.
        mousePress(r, 100, 20, Qt.RightButton)
        // The press's length is what is tested: a busy machine only makes it longer.
        wait(900)
        mouseRelease(r, 100, 20, Qt.RightButton)
        compare(r.log, ["rightClicked"])
    }

    function test_looks_data() {
        const rows = [
            { tag: "plain", on: false, hot: false, fill: "transparent", ink: "gInk", icon: "gMut", ring: "gMut" },
            { tag: "hot", on: false, hot: true, fill: "gHover", ink: "gInk", icon: "gInk", ring: "gMut" },
            { tag: "on", on: true, hot: false, fill: "gSel", ink: "gOnInk", icon: "gOnInk", ring: "gOnInk" },
            { tag: "on and hot", on: true, hot: true, fill: "gSel", ink: "gOnInk", icon: "gOnInk", ring: "gOnInk" }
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
        const r = make({ on: data.on, radio: true, iconName: "scaletta", subtitle: "Domenica" })
        if (data.hot) {
            mouseMove(r, 150, 25)
            tryVerify(() => r.hot)
        }
        if (data.fill === "transparent")
            tryVerify(() => r.color.a === 0, 60000, "no fill")
        else
            tryVerify(() => Qt.colorEqual(r.color, Tema[data.fill]), 60000, "fill " + data.fill)
        compare(r.radius, Tema.rCtl)
        sameColor(r.ink, Tema[data.ink], "ink")
        sameColor(part(r, "title").color, Tema[data.ink], "title")
        sameColor(part(r, "icon").color, Tema[data.icon], "icon")
        const dot = part(r, "dot")
        sameColor(dot.border.color, Tema[data.ring], "ring")
        compare(dot.children[0].visible, data.on)
        const on = Tema.gOnInk
        sameColor(part(r, "subtitle").color, data.on ? Qt.rgba(on.r, on.g, on.b, 0.65) : Tema.gMut, "subtitle")
    }

    function test_colourMovesOver160ms() {
        const r = make()
        r.on = true
        verify(!Qt.colorEqual(r.color, Tema.gSel), "not at once")
        tryVerify(() => Qt.colorEqual(r.color, Tema.gSel), 60000)
    }

    function test_partsTakeNoRoomWhenHidden_data() {
        return [
            { tag: "bare", radio: false, icon: "", x: 10 },
            { tag: "icon", radio: false, icon: "scaletta", x: 10 + 17 + 10 },
            { tag: "dot and icon", radio: true, icon: "scaletta", x: 10 + 14 + 10 + 17 + 10 }
        ]
    }

    function test_partsTakeNoRoomWhenHidden(data) {
        const window = ground()
        const r = createTemporaryObject(bareComponent, window.contentItem,
                                        { width: 300, radio: data.radio, iconName: data.icon })
        const title = part(r, "title")
        tryCompare(title.mapToItem(r, 0, 0), "x", data.x)
        // No trailing children: the text reaches the right margin.
        compare(title.mapToItem(r, 0, 0).x + title.width, 300 - 6)
        compare(part(r, "dot").visible, data.radio)
        compare(part(r, "icon").visible, data.icon !== "")
    }

    function test_longTitleGivesWayToTrailing() {
        const r = make({ title: "Una celebrazione con un titolo lunghissimo che non entra nella riga" })
        const title = part(r, "title")
        const trailing = part(r, "trailing")
        tryVerify(() => title.truncated)
        compare(trailing.width, 30)
        compare(r.menuButton.width, 30)
        compare(trailing.mapToItem(r, 0, 0).x + trailing.width, 320 - 6)
        verify(title.mapToItem(r, 0, 0).x + title.width <= trailing.mapToItem(r, 0, 0).x - 10)
    }

    function test_menuIsHeldAsData() {
        const r = make()
        const trailing = part(r, "trailing")
        compare(trailing.children.length, 1)
        compare(trailing.children[0], r.menuButton)
        let held = false
        for (let i = 0; i < trailing.data.length; ++i)
            held = held || trailing.data[i] === r.menu
        verify(held, "the menu is the trailing row's data")
        r.menu.open()
        tryVerify(() => r.menu.opened)
        r.menu.close()
    }

    function test_width() {
        const window = ground()
        const bare = createTemporaryObject(bareComponent, window.contentItem)
        compare(bare.width, 0)
        const column = createTemporaryObject(layoutComponent, window.contentItem)
        compare(column.row.width, 300)
        compare(column.row.height, 40)
    }
}
