import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The style's menus and combo box, made through Qt Quick Controls with the style selected, in
// windows filled with either column of the colour contract.
StyleTestCase {
    id: testCase
    name: "StyleMenus"

    // Every kind of entry a document puts in a menu.
    Component {
        id: menuComponent
        Menu {
            property alias checkedEntry: checkedEntry
            property alias uncheckedEntry: uncheckedEntry
            property alias plainEntry: plainEntry
            property alias disabledEntry: disabledEntry
            property alias hiddenEntry: hiddenEntry
            property alias separator: separator
            property alias subMenu: subMenu

            MenuItem { id: checkedEntry; text: "Mostra le note"; checkable: true; checked: true }
            MenuItem { id: uncheckedEntry; text: "Mostra l'orologio"; checkable: true }
            MenuSeparator { id: separator }
            MenuItem { id: plainEntry; text: "Duplica" }
            MenuItem { id: disabledEntry; text: "Incolla"; enabled: false }
            MenuItem { id: hiddenEntry; text: "Rimuovi dalla scaletta"; visible: false }
            Menu {
                id: subMenu
                title: "Sposta in"
                MenuItem { text: "Inizio" }
                MenuItem { text: "Fine" }
            }
        }
    }

    // Entries made from actions, by the menu's own delegate.
    Component {
        id: entriesMenuComponent
        Menu {
            id: menu
            property int entries: 0
            Component.onCompleted: {
                for (let i = 0; i < entries; ++i)
                    addAction(actionComponent.createObject(menu, { text: "Voce " + i }))
            }
        }
    }

    Component {
        id: actionComponent
        Action {}
    }

    Component {
        id: comboBoxComponent
        ComboBox { x: 20; y: 20 }
    }

    Component {
        id: recordsModelComponent
        ListModel {
            ListElement { nome: "Montserrat"; file: "montserrat.ttf" }
            ListElement { nome: "Inter"; file: "inter.ttf" }
        }
    }

    function openMenu(menu) {
        menu.popup(20, 20)
        tryCompare(menu, "opened", true)
        return menu
    }

    function words(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push("Voce " + i)
        return list
    }

    function openList(box) {
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        return box.popup.contentItem
    }

    function rowAt(list, index) {
        list.positionViewAtIndex(index, ListView.Contain)
        return list.itemAtIndex(index)
    }

    // Menu

    function test_menuIsAsWideAsItsLongestEntry_data() {
        return [
            { tag: "no entries", count: 0 },
            { tag: "short entries", count: 3 },
            { tag: "one long entry", count: 1, text: "Manda in onda la diapositiva scelta e tieni pronta la successiva" },
            { tag: "longer than the window", count: 2, text: "Manda in onda la diapositiva scelta e tieni pronta la successiva, ".repeat(3) }
        ]
    }

    function test_menuIsAsWideAsItsLongestEntry(row) {
        const window = host()
        const menu = openMenu(make(entriesMenuComponent, window, { entries: row.count }))
        // Short entries keep the menu at its least width.
        compare(menu.implicitWidth, 230)
        compare(menu.width, 230)
        compare(menu.padding, 5)
        compare(menu.margins, 0)
        compare(menu.overlap, 1)
        compare(menu.implicitHeight, row.count * 32 + 10)
        if (row.count > 0) {
            compare(menu.itemAt(0).height, 32)
            compare(menu.itemAt(0).leftPadding, 12)
        }
        if (row.text) {
            const entry = menu.itemAt(0)
            entry.text = row.text
            const whole = textWidth(window, row.text, entry.font) + entry.leftPadding + entry.rightPadding
            const room = window.width - 16
            tryCompare(menu, "width", Math.min(room, whole + 10))
            // Every entry takes the menu's width.
            compare(entry.width, menu.width - 10)
            compare(menu.itemAt(1) ? menu.itemAt(1).width : entry.width, entry.width)
            compare(entry.contentItem.truncated, whole + 10 > room)
        }
    }

    function test_menuEntries_data() {
        return [
            { tag: "checked", entry: "checkedEntry", left: 30, mark: true, arrow: false, label: 1, height: 32 },
            { tag: "checkable", entry: "uncheckedEntry", left: 30, mark: false, arrow: false, label: 1, height: 32 },
            { tag: "plain", entry: "plainEntry", left: 12, mark: false, arrow: false, label: 1, height: 32 },
            { tag: "disabled", entry: "disabledEntry", left: 12, mark: false, arrow: false, label: 0.4, height: 32 },
            { tag: "hidden", entry: "hiddenEntry", left: 12, mark: false, arrow: false, label: 1, height: 0 },
            { tag: "submenu", entry: "", left: 12, mark: false, arrow: true, label: 1, height: 32 }
        ]
    }

    function test_menuEntries(row) {
        const window = host()
        const menu = openMenu(make(menuComponent, window))
        const entry = row.entry ? menu[row.entry] : menu.itemAt(menu.count - 1)
        verify(entry)
        compare(entry.height, row.height)
        compare(entry.leftPadding, row.left)
        compare(entry.rightPadding, 24)
        compare(entry.font.pixelSize, 13)
        compare(entry.indicator.visible, row.mark)
        compare(entry.indicator.x, 10)
        compare(entry.indicator.objectName, "checkMark")
        compare(entry.arrow.visible, row.arrow)
        compare(entry.contentItem.opacity, row.label)
        compare(entry.contentItem.elide, Text.ElideRight)
        if (row.arrow) {
            compare(entry.arrow.text, "›")
            compare(entry.arrow.x + entry.arrow.width, entry.width - 10)
        }
    }

    // The hidden entry leaves no gap: five entries of 32, the separator's 9 and the paddings.
    function test_hiddenEntryLeavesNoGap() {
        const window = host()
        const menu = openMenu(make(menuComponent, window))
        compare(menu.implicitHeight, 5 * 32 + 9 + 10)
        const below = menu.itemAt(menu.count - 1)
        const above = menu.disabledEntry
        compare(below.y, above.y + above.height)
        menu.hiddenEntry.visible = true
        tryCompare(menu, "implicitHeight", 6 * 32 + 9 + 10)
    }

    function test_subMenuOverlapsItsParent() {
        const window = host()
        const menu = openMenu(make(menuComponent, window))
        const entry = menu.itemAt(menu.count - 1)
        compare(entry.subMenu, menu.subMenu)
        menu.currentIndex = menu.count - 1
        typeKey(window, Qt.Key_Right)
        tryCompare(menu.subMenu, "opened", true)
        compare(menu.subMenu.width, 230)
        compare(menu.subMenu.overlap, 1)
        // Its left edge lies 1 inside the parent's right edge.
        const parentRight = menu.contentItem.mapToItem(window.contentItem, menu.contentItem.width, 0).x
                + menu.rightPadding
        const childLeft = menu.subMenu.contentItem.mapToItem(window.contentItem, 0, 0).x
                - menu.subMenu.leftPadding
        compare(childLeft, parentRight - 1)
    }

    function test_menuColours_data() { return hostAndThemes_data() }

    function test_menuColours(row) {
        const window = host(row)
        const menu = openMenu(make(menuComponent, window))
        sameColor(menu.background.color, window.palette.window, "panel")
        sameColor(menu.background.border.color, window.palette.mid, "border")
        compare(menu.background.border.width, 1)
        compare(menu.background.radius, 14)

        const entry = menu.plainEntry
        sameColor(entry.contentItem.color, window.palette.text, "label")
        sameColor(entry.background.color, "transparent", "entry at rest")
        compare(entry.background.radius, 9)
        sameColor(menu.checkedEntry.indicator.color, window.palette.highlight, "check mark")
        sameColor(menu.itemAt(menu.count - 1).arrow.color, window.palette.placeholderText, "submenu arrow")

        // A highlighted entry keeps its text colour.
        menu.currentIndex = 3
        verify(entry.highlighted)
        sameColor(entry.background.color, window.palette.highlight, "highlighted entry")
        compare(entry.background.opacity, 0.3)
        sameColor(entry.contentItem.color, window.palette.text, "highlighted label")

        const separator = menu.separator
        compare(separator.height, 9)
        sameColor(separator.contentItem.color, window.palette.mid, "separator")
        compare(separator.contentItem.height, 1)
        compare(separator.contentItem.x, 4)
        compare(separator.contentItem.width, separator.width - 8)
    }

    // Only a menu taller than its window can be dragged.
    function test_menuScrollsOnlyWhenTallerThanItsWindow_data() {
        return [
            { tag: "5 entries", count: 5, interactive: false },
            { tag: "30 entries", count: 30, interactive: true }
        ]
    }

    function test_menuScrollsOnlyWhenTallerThanItsWindow(row) {
        const window = host()
        const menu = openMenu(make(entriesMenuComponent, window, { entries: row.count }))
        compare(menu.contentItem.interactive, row.interactive)
        verify(menu.contentItem.clip)
        if (row.interactive)
            verify(menu.height <= window.height)
    }

    // The menu fades and grows in, and fades out without shrinking.
    function test_menuOpensAndClosesAnimated() {
        const window = host()
        const menu = make(entriesMenuComponent, window, { entries: 3 })
        menu.popup(20, 20)
        verify(menu.opacity < 1)
        verify(menu.scale < 1 && menu.scale >= 0.94, "scale " + menu.scale)
        tryVerify(() => menu.opened && menu.scale === 1 && menu.opacity === 1)
        menu.close()
        verify(menu.visible)
        tryVerify(() => menu.opacity < 1)
        compare(menu.scale, 1)
        tryCompare(menu, "visible", false)
    }

    // ComboBox

    function test_comboListHeight_data() {
        return [
            { tag: "5 rows", count: 5, height: 168, scrolls: false },
            { tag: "11 rows", count: 11, height: 360, scrolls: false },
            { tag: "12 rows", count: 12, height: 360, scrolls: true }
        ]
    }

    function test_comboListHeight(row) {
        const window = host()
        const box = make(comboBoxComponent, window, { model: words(row.count), width: 200 })
        const list = openList(box)
        compare(box.popup.implicitHeight, row.height)
        compare(box.popup.height, row.height)
        compare(box.popup.y, box.height + 4)
        compare(box.popup.width, box.width)
        compare(list.contentHeight, row.count * 32)
        compare(list.contentHeight > list.height, row.scrolls)
        compare(list.highlightMoveDuration, 0)
        const first = rowAt(list, 0)
        compare(first.height, 32)
        compare(first.width, box.width - 8)
        compare([first.leftPadding, first.rightPadding, first.topPadding], [12, 8, 8])
    }

    function test_comboWidthFollowsOnlyALongText_data() {
        return [
            { tag: "short", text: "Sì", long: false },
            { tag: "long", text: "Schermo principale, 1920 × 1080 a 60 Hz", long: true }
        ]
    }

    function test_comboWidthFollowsOnlyALongText(row) {
        const window = host()
        const box = make(comboBoxComponent, window, { model: [row.text] })
        const natural = textWidth(window, row.text, box.font)
        compare(natural > 120, row.long)
        compare(box.implicitWidth, row.long ? natural + 40 : 160)
        compare(box.implicitHeight, 32)
        compare([box.leftPadding, box.rightPadding], [10, 30])
        compare(box.indicator.text, "▼")
        compare(box.indicator.x + box.indicator.width, box.width - 10)
        compare(box.indicator.font.pixelSize, 8)
        // Narrower than its entry, the box shows the entry cut with "…".
        box.width = 120
        compare(box.displayText, row.text)
        if (row.long) {
            verify(box.contentItem.text.endsWith("…"), box.contentItem.text)
            verify(textWidth(window, box.contentItem.text, box.font) <= box.availableWidth)
        } else {
            compare(box.contentItem.text, row.text)
        }
    }

    // The text role picks a record's field; plain lists show their values.
    function test_comboRowText_data() {
        return [
            { tag: "strings", model: () => ["Nero", "Verde"], role: "", texts: ["Nero", "Verde"] },
            { tag: "records in an array", role: "nome",
              model: () => [{ nome: "Montserrat", file: "m.ttf" }, { nome: "Inter", file: "i.ttf" }],
              texts: ["Montserrat", "Inter"] },
            { tag: "records in a list model", role: "nome", model: () => createTemporaryObject(recordsModelComponent, testCase),
              texts: ["Montserrat", "Inter"] },
            { tag: "other field", role: "file", model: () => createTemporaryObject(recordsModelComponent, testCase),
              texts: ["montserrat.ttf", "inter.ttf"] },
            { tag: "a count", role: "", model: () => 2, texts: ["0", "1"] }
        ]
    }

    function test_comboRowText(row) {
        const window = host()
        const box = make(comboBoxComponent, window, { textRole: row.role, model: row.model() })
        const list = openList(box)
        compare(list.count, row.texts.length)
        for (let i = 0; i < row.texts.length; ++i)
            compare(String(rowAt(list, i).contentItem.text), row.texts[i])
        compare(box.displayText, row.texts[0])
    }

    function test_comboColours_data() { return hostAndThemes_data() }

    // The current row is marked in button and the highlighted one in translucent highlight; the
    // highlight wins where they meet.
    function test_comboColours(row) {
        const window = host(row)
        const box = make(comboBoxComponent, window, { model: words(5), currentIndex: 2 })
        sameColor(box.background.color, window.palette.base, "closed box")
        compare(box.background.border.width, 1)
        sameColor(box.background.border.color, window.palette.mid, "border")
        compare(box.background.radius, 10)
        sameColor(box.indicator.color, window.palette.placeholderText, "arrow")
        sameColor(box.contentItem.color, window.palette.text, "text")

        box.forceActiveFocus()
        const list = openList(box)
        sameColor(box.background.color, window.palette.button, "open box")
        compare(box.background.border.width, 2)
        sameColor(box.background.border.color, window.palette.highlight, "focus border")
        sameColor(box.popup.background.color, window.palette.window, "list")
        sameColor(box.popup.background.border.color, window.palette.mid, "list border")
        compare(box.popup.background.radius, 14)

        compare(box.highlightedIndex, 2)
        const current = rowAt(list, 2)
        sameColor(current.background.color, window.palette.highlight, "current and highlighted")
        compare(current.background.opacity, 0.35)

        typeKey(window, Qt.Key_Down)
        compare(box.highlightedIndex, 3)
        const highlighted = rowAt(list, 3)
        sameColor(highlighted.background.color, window.palette.highlight, "highlighted")
        compare(highlighted.background.opacity, 0.35)
        sameColor(highlighted.contentItem.color, window.palette.text, "highlighted text")
        sameColor(current.background.color, window.palette.button, "current")
        compare(current.background.opacity, 1)
        sameColor(rowAt(list, 0).background.color, "transparent", "other row")
        compare(current.background.radius, 8)

        typeKey(window, Qt.Key_Escape)
        tryCompare(box.popup, "visible", false)
        sameColor(box.background.color, window.palette.base, "closed again")
    }

    // Only an editable box lets its text be typed into, and not while its list is open.
    function test_comboTextField_data() {
        return [
            { tag: "plain", editable: false, typed: "Voce 0" },
            { tag: "editable", editable: true, typed: "Voce 0x" }
        ]
    }

    function test_comboTextField(row) {
        const window = host()
        const box = make(comboBoxComponent, window, { model: words(3), editable: row.editable })
        const field = box.contentItem
        compare(field.enabled, row.editable)
        compare(field.autoScroll, row.editable)
        compare([field.leftPadding, field.rightPadding], [0, 0])
        compare(field.x, 10)
        compare(field.width, box.width - 40)

        box.forceActiveFocus(Qt.TabFocusReason)
        field.cursorPosition = field.length
        typeKey(window, Qt.Key_X)
        compare(field.text, row.typed)
        if (!row.editable)
            return
        openList(box)
        verify(field.readOnly)
        box.popup.close()
        tryCompare(box.popup, "visible", false)
        verify(!field.readOnly)
    }
}
