import QtQuick
import QtQuick.Controls
import QtTest
import ".."
import "settle.js" as Settle

// The style's text inputs, menus and combo box as OpenGL draws them, in windows filled with
// either column of the colour contract in both themes; a sheet of each is saved for a person to
// look at.
Rectangle {
    id: root

    width: 64
    height: 64
    color: "black"

    Component {
        id: sheetComponent

        Item {
            property alias disabledField: disabledField
            property alias combo: combo
            property alias menu: menu

            anchors.fill: parent

            TextField { x: 20; y: 20; width: 180; placeholderText: "Cerca tra i canti" }
            TextField { id: focused; x: 220; y: 20; width: 180; text: "Grande è il Signore" }
            TextField { id: disabledField; x: 420; y: 20; width: 180; text: "Non modificabile"; enabled: false }

            TextArea { x: 20; y: 70; width: 180; text: "Santo, santo, santo\nè il Signore\nDio dell'universo" }
            TextArea {
                x: 220
                y: 70
                width: 180
                placeholderText: "Scrivi qui il testo che apparirà sullo schermo del pubblico"
            }
            TextArea { x: 420; y: 70; width: 180; text: "Disattivata"; enabled: false }

            SpinBox { x: 20; y: 170; value: 42; to: 1000 }
            SpinBox { x: 170; y: 170; value: 7; enabled: false }
            ComboBox { x: 320; y: 170; model: ["Pubblico", "Palco"]; enabled: false }

            ComboBox { x: 20; y: 220; model: ["Chiaro", "Scuro", "Sistema"]; editable: true }
            ComboBox {
                id: combo
                x: 20
                y: 270
                width: 200
                model: ["Nero", "Verde", "Maschera", "Programma", "Alfa"]
                currentIndex: 2
                hoverEnabled: true
            }

            Menu {
                id: menu
                MenuItem { text: "Mostra le note"; checkable: true; checked: true }
                MenuItem { text: "Mostra l'orologio"; checkable: true }
                MenuSeparator {}
                MenuItem { text: "Duplica il blocco scelto nella scaletta di stasera" }
                MenuItem { text: "Incolla"; enabled: false }
                MenuItem { text: "Nascosta"; visible: false }
                Menu {
                    title: "Sposta in"
                    MenuItem { text: "Inizio" }
                }
            }

            Component.onCompleted: focused.forceActiveFocus()
        }
    }

    StyleTestCase {
        id: test
        name: "StyleControlPixels"

        function near(actual, expected, what) {
            const close = Math.abs(actual.r - expected.r) < 0.02 && Math.abs(actual.g - expected.g) < 0.02
                          && Math.abs(actual.b - expected.b) < 0.02
            verify(close, what + ": " + actual + ", expected " + expected)
        }

        // A colour at the given strength over another.
        function over(ground, colour, strength) {
            const c = Qt.color(colour)
            return Qt.tint(ground, Qt.rgba(c.r, c.g, c.b, strength))
        }

        function test_sheet_data() { return hostAndThemes_data() }

        function test_sheet(row) {
            const window = host(row)
            const sheet = make(sheetComponent, window)
            const palette = window.palette

            sheet.combo.forceActiveFocus()
            sheet.combo.popup.open()
            tryCompare(sheet.combo.popup, "opened", true)
            // The pointer highlights the row below the current one.
            mouseMove(sheet.combo.popup.contentItem.itemAtIndex(3), 40, 16)
            tryCompare(sheet.combo, "highlightedIndex", 3)
            let image = Settle.rest(test, window.contentItem)
            image.save(fixture.pngPath("style-" + row.column + "-" + row.theme))

            // A disabled field's box at half strength over the window.
            const field = sheet.disabledField
            near(image.pixel(field.x + 4, field.y + field.height / 2),
                 over(window.color, palette.base, 0.5), "disabled field")

            // The open combo box, its list panel, its current and its highlighted row.
            const combo = sheet.combo
            near(image.pixel(combo.x + 6, combo.y + combo.height / 2), palette.button, "open combo box")
            const list = combo.popup.contentItem
            const origin = list.mapToItem(window.contentItem, 0, 0)
            near(image.pixel(origin.x + list.width / 2, origin.y - 2), palette.window, "combo list")
            near(image.pixel(origin.x + list.width - 4, origin.y + 2 * 32 + 16), palette.button, "current row")
            near(image.pixel(origin.x + list.width - 4, origin.y + 3 * 32 + 16),
                 over(palette.window, palette.highlight, 0.35), "highlighted row")
            combo.popup.close()
            tryCompare(combo.popup, "visible", false)

            // The menu's panel and its highlighted entry.
            const menu = sheet.menu
            menu.popup(300, 270)
            tryCompare(menu, "opened", true)
            menu.currentIndex = 3
            image = Settle.rest(test, window.contentItem)
            image.save(fixture.pngPath("style-menu-" + row.column + "-" + row.theme))
            const entry = menu.itemAt(3)
            const corner = menu.contentItem.mapToItem(window.contentItem, 0, 0)
            near(image.pixel(corner.x - 2, corner.y + 40), palette.window, "menu panel")
            const spot = entry.mapToItem(window.contentItem, entry.width - 4, entry.height / 2)
            near(image.pixel(spot.x, spot.y), over(palette.window, palette.highlight, 0.3), "highlighted entry")
            menu.close()
        }
    }
}
