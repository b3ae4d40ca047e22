import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Quorvella

// The background tiles with the real core: hover prepares, a click takes or clears, the tile
// menu, and reordering by dragging a tile. Pictures A, B, C and D stand one after another in the
// library, all in the category "abcd", A and C also in "ac".
PatientTestCase {
    id: testCase
    name: "BackgroundTiles"
    when: windowShown

    readonly property string keySfondo: "application/x-quorvella-sfondo"
    readonly property var abcd: ["A", "B", "C", "D"]

    Component {
        id: hostComponent
        Window {
            property alias bar: bar
            width: 1000
            height: 400
            visible: true
            color: Tema.bg
            Item {
                id: column
                width: parent.width
                height: parent.height
                BackgroundsBar {
                    id: bar
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: implicitHeight
                }
            }
        }
    }

    SignalSpy { id: messages; target: Show; signalName: "message" }

    property var asked: null
    Connections {
        target: UiState
        function onAskText(title, label, text, callback) {
            testCase.asked = { "title": title, "label": label, "text": text, "callback": callback }
        }
    }

    property var host: null
    property var bar: null

    function initTestCase() {
        const urls = abcd.map((name, i) => fixture.writePicture(name + ".png", 60 + i, 34))
        fixture.importBackgrounds(urls, "abcd")
        for (const key of ["A", "C"])
            Show.setBackgroundCategories(key, ["abcd", "ac"])
        compare(order(), abcd)
    }

    function init() {
        UiState.category = "abcd"
        UiState.dragPayload = null
        // Two rows of cells: empty grid space below the first one.
        Settings.backgroundsBarHeight = 200
        asked = null
        messages.clear()
        host = createTemporaryObject(hostComponent, testCase)
        bar = host.bar
        waitForRendering(bar)
        mouseMove(host.contentItem, 5, 5)
    }

    function cleanup() {
        if (Live.backgroundKey !== "")
            Show.setBackground(Live.backgroundKey)
        restoreOrder()
        UiState.category = ""
        UiState.dragPayload = null
        Settings.activeInputs = []
    }

    function child(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = child(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // The non-visual child of that name (menus, submenus).
    function member(object, name) {
        for (let i = 0; i < object.data.length; ++i)
            if (object.data[i].objectName === name)
                return object.data[i]
        return null
    }

    function grid() { return child(bar, "bgList") }
    // The cell of a shown row, once the grid has laid out its latest rows.
    function cell(key) {
        const g = grid()
        g.forceLayout()
        for (let i = 0; i < g.count; ++i) {
            const c = g.itemAtIndex(i)
            if (c && c.key === key)
                return c
        }
        return null
    }
    function tile(key) { return child(cell(key), "tile") }
    function line() { return child(bar, "reorderLine") }
    function rowOf(key) { return Show.backgrounds.get(Show.backgrounds.indexOfKey(key)) }

    function order() {
        const keys = []
        for (let i = 0; i < Show.backgrounds.count; ++i) {
            const key = Show.backgrounds.get(i).key
            if (abcd.indexOf(key) >= 0)
                keys.push(key)
        }
        return keys
    }

    function restoreOrder() {
        const base = Math.min(...abcd.map(k => Show.backgrounds.indexOfKey(k)))
        abcd.forEach((key, i) => Show.moveBackground(key, base + i))
    }

    // A point of a tile in window coordinates: fx, fy as fractions of its size.
    function at(key, fx, fy) {
        const t = tile(key)
        return t.mapToItem(host.contentItem, t.width * fx, t.height * (fy === undefined ? 0.5 : fy))
    }

    // A real mouse drag from a point to another in 4 px steps, each move reported to the drop
    // areas; released at the end unless told otherwise.
    function dragPointer(from, to, release) {
        const root = host.contentItem
        mousePress(root, from.x, from.y)
        const steps = Math.max(1, Math.ceil(Math.max(Math.abs(to.x - from.x), Math.abs(to.y - from.y)) / 4))
        for (let n = 1; n <= steps; ++n) {
            mouseMove(root, from.x + (to.x - from.x) * n / steps,
                      from.y + (to.y - from.y) * n / steps, 0, Qt.LeftButton)
            wait(0)
        }
        if (release !== false)
            mouseRelease(root, to.x, to.y)
    }

    function test_tileLayers() {
        const t = tile("A")
        compare(t.width, 116)
        compare(t.height, 66)
        compare(t.x, 4)
        compare(t.y, 4)
        compare(t.radius, 8)
        const picture = child(t, "picture")
        // No thumbnail yet: the picture file itself, decoded at twice the tile.
        compare(String(picture.source), rowOf("A").miniatura || rowOf("A").url)
        compare(picture.sourceSize, Qt.size(232, 132))
        compare(picture.fillMode, Image.PreserveAspectCrop)
        verify(picture.asynchronous)
        verify(child(t, "cornerIcon").visible)
        compare(child(t, "cornerIcon").name, "immagine")
        compare(child(t, "name").text, "A")
        compare(child(t, "tone").text, rowOf("A").tono === "chiaro" ? "☀" : "")
        verify(!child(t, "logoPreview").visible)
        verify(!child(t, "livePreview").active)
    }

    function test_longNameIsElided() {
        const url = fixture.writePicture("Un nome davvero molto lungo per uno sfondo.png", 77, 31)
        fixture.importBackgrounds([url], "abcd")
        const key = "Un nome davvero molto lungo per uno sfondo"
        const name = child(tile(key), "name")
        compare(name.width, 108)
        verify(name.truncated)
        compare(name.parent.height, 20)
        Show.deleteBackground(key)
    }

    function test_logoTile() {
        UiState.category = ""
        const t = tile("__logo__")
        verify(t.fixed)
        const logo = child(t, "logoPreview")
        verify(logo.visible)
        verify(Qt.colorEqual(logo.color, "#0B0C0E"))
        const picture = logo.children[0]
        compare(picture.width, 30)
        const centre = picture.mapToItem(t, 15, 15)
        compare(centre.x, 58)
        compare(centre.y, 27)
        verify(!child(t, "cornerIcon").visible)
        compare(child(t, "tone").text, "")
    }

    // Only input tiles hold a live view; every other loader stays empty.
    function test_inputTile() {
        UiState.category = ""
        Settings.activeInputs = ["quorvella:prova1"]
        tryVerify(() => cell("__ingresso1__") !== null)
        const t = tile("__ingresso1__")
        verify(t.fixed)
        const loader = child(t, "livePreview")
        verify(loader.active)
        compare(loader.item.input, 1)
        compare(loader.item.maxFps, 10)
        verify(loader.item.preview)
        compare(child(t, "cornerIcon").name, "sorgente")
        let views = 0
        const g = grid()
        for (let i = 0; i < g.count; ++i) {
            const l = child(g.itemAtIndex(i), "livePreview")
            if (l && l.item)
                ++views
        }
        compare(views, 1)
        Settings.activeInputs = []
        tryVerify(() => cell("__ingresso1__") === null)
    }

    function test_hoverPrepares() {
        Show.setBackground("B")
        mouseMove(host.contentItem, at("A", 0.5).x, at("A", 0.5).y)
        compare(Live.preparedBackground, rowOf("A").url)
        // The tile on air prepares nothing.
        mouseMove(host.contentItem, at("B", 0.5).x, at("B", 0.5).y)
        compare(Live.preparedBackground, rowOf("A").url)
        mouseMove(host.contentItem, at("C", 0.5).x, at("C", 0.5).y)
        compare(Live.preparedBackground, rowOf("C").url)
        // Every new entry asks again.
        Show.prepareBackground("D")
        mouseMove(host.contentItem, 5, 5)
        mouseMove(host.contentItem, at("C", 0.5).x, at("C", 0.5).y)
        compare(Live.preparedBackground, rowOf("C").url)
    }

    function test_clickTakesAndClears() {
        const a = tile("A")
        const outline = child(a, "outline")
        mouseMove(a)
        mouseClick(a)
        compare(Live.backgroundKey, "A")
        compare(outline.border.width, 3)
        compare(outline.border.color, Tema.live)
        // Elsewhere: still outlined on air; the tile under the pointer gets the thin line.
        mouseMove(tile("B"))
        compare(outline.border.width, 3)
        compare(child(tile("B"), "outline").border.width, 1)
        compare(child(tile("B"), "outline").border.color, Tema.ink)
        mouseMove(a)
        mouseClick(a)
        compare(Live.backgroundKey, "")
        compare(outline.border.width, 1)
        mouseMove(host.contentItem, 5, 5)
        compare(outline.border.width, 0)
        mouseClick(a, 10, 10, Qt.LeftButton, Qt.ControlModifier)
        compare(Live.backgroundKey, "A")
    }

    function test_pressMovedIsClickOrDrag_data() {
        return [
            { tag: "8 px across", dx: 8, dy: 0, click: true },
            { tag: "8 px down", dx: 0, dy: 8, click: true },
            { tag: "9 px across", dx: -9, dy: 0, click: false },
            { tag: "9 px up", dx: 0, dy: -9, click: false },
        ]
    }

    function test_pressMovedIsClickOrDrag(data) {
        const start = at("B", 0.5)
        dragPointer(start, Qt.point(start.x + data.dx, start.y + data.dy))
        compare(Live.backgroundKey, data.click ? "B" : "")
        compare(order(), abcd)
        if (data.click)
            compare(UiState.dragPayload, null)
        // The ghost is back over its tile, hidden.
        const ghost = child(tile("B"), "ghost")
        compare(ghost.parent, tile("B"))
        compare(ghost.x, 0)
        compare(ghost.y, 0)
        verify(!ghost.visible)
    }

    function test_reorder_data() {
        return [
            { tag: "left half of D", onto: "D", fx: 0.25, expect: ["A", "C", "D", "B"] },
            { tag: "left half of C", onto: "C", fx: 0.25, expect: ["A", "C", "B", "D"] },
            { tag: "right half of A", onto: "A", fx: 0.75, expect: ["B", "A", "C", "D"] },
            { tag: "own cell", onto: "B", fx: 0.8, expect: ["A", "B", "C", "D"] },
            { tag: "right half of C", onto: "C", fx: 0.75, expect: ["A", "B", "C", "D"] },
            { tag: "left half of A", onto: "A", fx: 0.25, expect: ["A", "B", "C", "D"] },
            { tag: "empty grid space", onto: "D", fx: 0.5, fy: 1.8, expect: ["A", "B", "C", "D"] },
        ]
    }

    function test_reorder(data) {
        const from = at("B", 0.5)
        const to = at(data.onto, data.fx, data.fy)
        dragPointer(from, to, false)
        // Afloat above the whole bar, and the bar keeps its colour.
        let ghost = null
        for (let i = 0; i < bar.children.length; ++i)
            if (bar.children[i].objectName === "ghost")
                ghost = bar.children[i]
        verify(ghost)
        compare(ghost.z, 100)
        verify(ghost.visible)
        compare(bar.color, Tema.panel)
        compare(UiState.dragPayload, { "tipo": "sfondo", "id": "B" })
        mouseRelease(host.contentItem, to.x, to.y)
        compare(order(), data.expect)
        compare(bar.dropX, -1)
        verify(!line().visible)
        compare(Live.backgroundKey, "")
    }

    // With "ac" chosen the grid shows A and C; the place counts the hidden B.
    function test_reorderUnderFilter() {
        UiState.category = "ac"
        compare(grid().count, 2)
        compare(cell("B"), null)
        dragPointer(at("C", 0.5), at("A", 0.25))
        compare(order(), ["A", "C", "B", "D"])
    }

    // The line stands 4 px beyond the edge of the cell under the ghost's centre.
    function test_lineFollowsTheGhostCentre() {
        const c = cell("D")
        const b = tile("B")
        // Pressed 40 px left of the centre: the ghost's centre is 40 px right of the pointer.
        const from = b.mapToItem(host.contentItem, b.width / 2 - 40, b.height / 2)
        const to = c.mapToItem(host.contentItem, c.width / 2 - 30, c.height / 2)
        dragPointer(from, to, false)
        // The pointer is in D's left half, the ghost's centre in its right half.
        const right = c.mapToItem(bar, c.width + 4, 0)
        verify(line().visible)
        compare(bar.dropX, right.x)
        compare(bar.dropY, right.y + 4)
        compare(line().x, right.x - 1.5)
        compare(line().height, 66)
        mouseRelease(host.contentItem, to.x, to.y)
        compare(order(), ["A", "C", "B", "D"])
    }

    function test_dropTarget() {
        const d = cell("D")
        const left = d.mapToItem(bar, 10, 10)
        const t = bar.dropTarget(left.x, left.y)
        compare(t.index, Show.backgrounds.indexOfKey("D") + 1)
        const beside = d.mapToItem(bar, -4, 0)
        compare(t.x, beside.x)
        compare(t.y, beside.y)
        // The exact middle is the right half.
        const middle = d.mapToItem(bar, d.width / 2, 10)
        compare(bar.dropTarget(middle.x, middle.y).index, Show.backgrounds.indexOfKey("D"))
        compare(bar.dropTarget(5, 5), null)
        const below = d.mapToItem(bar, 10, d.height + 10)
        compare(bar.dropTarget(below.x, below.y), null)
    }

    function test_dragLeavingTheBarHidesTheLine() {
        const to = at("D", 0.25)
        dragPointer(at("B", 0.5), to, false)
        verify(line().visible)
        dragPointer(to, Qt.point(to.x, 20), false)
        verify(!line().visible)
        mouseRelease(host.contentItem, to.x, 20)
        compare(order(), abcd)
    }

    // Only drags of this window reorder; a drop elsewhere or of another kind moves nothing.
    function test_dropSources_data() {
        return [
            { tag: "this window", fromWindow: true, payload: { "tipo": "sfondo", "id": "B" }, moves: true },
            { tag: "another window", fromWindow: false, payload: { "tipo": "sfondo", "id": "B" }, moves: false },
            { tag: "another payload", fromWindow: true, payload: { "tipo": "media", "id": "B" }, moves: false },
            { tag: "a gone key", fromWindow: true, payload: { "tipo": "sfondo", "id": "nessuno" }, moves: false },
        ]
    }

    function test_dropSources(data) {
        const d = tile("D")
        const probe = fixture.beginDrag(d, 20, 30, [keySfondo], data.payload, data.fromWindow)
        fixture.moveDrag(probe, d, 22, 30)
        verify(line().visible)
        compare(fixture.endDrag(probe, true), Qt.MoveAction)
        compare(order(), data.moves ? ["A", "C", "D", "B"] : abcd)
    }

    function openMenu(key) {
        const t = tile(key)
        mouseClick(t, t.width / 2, t.height / 2, Qt.RightButton)
        const menu = member(t, "bgMenu")
        tryVerify(() => menu.opened)
        return menu
    }

    function entry(menu, name) {
        for (let i = 0; i < menu.count; ++i)
            if (menu.itemAt(i).objectName === name)
                return menu.itemAt(i)
        return null
    }

    function test_logoMenu() {
        UiState.category = ""
        Show.setBackgroundCategories("__logo__", [])
        const menu = openMenu("__logo__")
        const categories = Show.categories
        for (let i = 0; i < categories.length; ++i) {
            compare(menu.itemAt(i).text, categories[i])
            verify(!menu.itemAt(i).checked)
        }
        compare(menu.itemAt(categories.length).text, "Nuova categoria…")
        verify(entry(menu, "toneDark").checked)
        verify(!entry(menu, "toneLight").checked)
        compare(entry(menu, "renameBackground").height, 0)
        verify(!entry(menu, "renameBackground").visible)
        compare(entry(menu, "fileSeparator").height, 0)
        const remove = menu.itemAt(menu.count - 1)
        compare(remove.text, "Elimina")
        verify(!remove.enabled)
        // The light tone is stored by hand but the logo stays dark.
        mouseClick(entry(menu, "toneLight"))
        const again = openMenu("__logo__")
        verify(entry(again, "toneDark").checked)
        verify(!entry(again, "toneLight").checked)
        compare(child(tile("__logo__"), "tone").text, "")
        mouseClick(menu.itemAt(menu.count - 1))
        verify(!remove.subMenu.opened)
        again.close()
        Show.setBackgroundTone("__logo__", "scuro")
    }

    function test_fileMenuAndTone() {
        const menu = openMenu("B")
        compare(menu.title, "B")
        verify(entry(menu, "renameBackground").visible)
        compare(entry(menu, "renameBackground").height, 32)
        verify(menu.itemAt(menu.count - 1).enabled)
        compare(menu.itemAt(menu.count - 1).subMenu.itemAt(0).text,
                "Sì, togli «B» (va nel cestino della libreria)")
        mouseClick(entry(menu, "toneLight"))
        compare(rowOf("B").tono, "chiaro")
        compare(child(tile("B"), "tone").text, "☀")
        const again = openMenu("B")
        verify(entry(again, "toneLight").checked)
        verify(!entry(again, "toneDark").checked)
        mouseClick(entry(again, "toneDark"))
        compare(rowOf("B").tono, "scuro")
        compare(child(tile("B"), "tone").text, "")
    }

    function test_categoryEntries_data() {
        return [
            // B carries "abcd" only; A carries "abcd" and "ac".
            { tag: "absent name, twice", key: "B", name: "ac", once: ["abcd", "ac"], twice: ["abcd"] },
            { tag: "present name, twice", key: "A", name: "abcd", once: ["ac"], twice: ["ac", "abcd"] },
        ]
    }

    function test_categoryEntries(data) {
        UiState.category = ""
        const before = Array.from(rowOf(data.key).categorie)
        const first = openMenu(data.key)
        const box = entry(first, "category-" + data.name)
        compare(box.checked, before.indexOf(data.name) >= 0)
        mouseClick(box)
        compare(Array.from(rowOf(data.key).categorie), data.once)
        const second = openMenu(data.key)
        const again = entry(second, "category-" + data.name)
        compare(again.checked, data.once.indexOf(data.name) >= 0)
        mouseClick(again)
        compare(Array.from(rowOf(data.key).categorie), data.twice)
        Show.setBackgroundCategories(data.key, before)
    }

    // Unticking the chosen category hides the tile at once.
    function test_untickingTheChosenCategoryHidesTheTile() {
        UiState.category = "ac"
        const menu = openMenu("A")
        mouseClick(entry(menu, "category-ac"))
        compare(cell("A"), null)
        compare(grid().count, 1)
        Show.setBackgroundCategories("A", ["abcd", "ac"])
        compare(grid().count, 2)
    }

    function test_newCategoryEntry_data() {
        return [
            { tag: "a new name", answer: " Nuova ", expect: ["abcd", "Nuova"] },
            { tag: "one it carries", answer: "abcd", expect: ["abcd"] },
            { tag: "an existing one", answer: "ac", expect: ["abcd", "ac"] },
        ]
    }

    function test_newCategoryEntry(data) {
        const menu = openMenu("B")
        mouseClick(entry(menu, "newCategory"))
        compare(asked.title, "Nuova categoria")
        compare(asked.label, "Nome")
        compare(asked.text, "")
        asked.callback(data.answer)
        compare(Array.from(rowOf("B").categorie), data.expect)
        // The filter stays where it was.
        compare(UiState.category, "abcd")
        verify(Show.categories.indexOf(data.answer.trim()) >= 0)
        Show.setBackgroundCategories("B", ["abcd"])
        if (data.answer.trim() === "Nuova")
            Show.deleteCategory("Nuova")
    }

    function test_renameAndDelete() {
        const url = fixture.writePicture("Prova.png", 81, 31)
        fixture.importBackgrounds([url], "abcd")
        let menu = openMenu("Prova")
        mouseClick(entry(menu, "renameBackground"))
        compare(asked.title, "Rinomina sfondo")
        compare(asked.label, "Nome")
        compare(asked.text, "Prova")
        // The logo's key is refused.
        messages.clear()
        asked.callback("__logo__")
        compare(messages.signalArguments[0][0], "Nome non valido o già usato")
        compare(Show.backgrounds.get(0).tipo, "logo")
        asked.callback("Seconda")
        verify(cell("Seconda") !== null)
        compare(Show.backgrounds.indexOfKey("Prova"), -1)

        menu = openMenu("Seconda")
        const remove = menu.itemAt(menu.count - 1)
        mouseClick(remove)
        tryVerify(() => remove.subMenu.opened)
        messages.clear()
        mouseClick(remove.subMenu.itemAt(0))
        compare(Show.backgrounds.indexOfKey("Seconda"), -1)
        compare(messages.signalArguments[0][0], "Sfondo spostato nel cestino della libreria")
    }

    function test_tooltips() {
        const b = tile("B")
        compare(b.ToolTip.delay, 900)
        compare(b.ToolTip.text,
                "Clic: in onda · trascina per spostarlo · tasto destro: categorie, rinomina, elimina")
        mouseMove(b)
        tryVerify(() => b.ToolTip.visible, 60000)
        UiState.category = ""
        compare(tile("__logo__").ToolTip.text,
                "Clic: in onda · trascina per spostarlo · tasto destro: categorie e tono")
    }
}
