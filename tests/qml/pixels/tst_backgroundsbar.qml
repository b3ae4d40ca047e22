import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella
import "settle.js" as Settle
import ".."

// The backgrounds bar as OpenGL draws it, in both themes: the categories row, the logo, a live
// input, pictures with a long name and a light tone, the tile on air and the one under the
// pointer, a tile dragged over the reorder line, a tile's menu and files hovering over the bar.
Rectangle {
    id: root

    width: 1100
    height: 420
    color: "#808080"

    Component {
        id: hostComponent
        PaletteHost {
            property alias bar: bar
            width: 1100
            height: 420
            Item {
                anchors.fill: parent
                anchors.topMargin: 40
                BackgroundsBar {
                    id: bar
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 14
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    height: implicitHeight
                }
            }
        }
    }

    PatientTestCase {
        id: testCase
        name: "BackgroundsBarPixels"
        when: windowShown

        function initTestCase() {
            const names = ["Alba", "Mare", "Montagna", "Una navata illuminata dal tramonto", "Prato"]
            const pictures = names.map((n, i) => fixture.writePicture(n + ".png", 64 + i, 36))
            fixture.importBackgrounds(pictures, "Culto")
            Show.addCategory("Natale")
            Show.setBackgroundTone("Mare", "chiaro")
            Settings.activeInputs = ["quorvella:prova1"]
            tryVerify(() => Show.backgrounds.indexOfKey("__ingresso1__") >= 0)
            Settings.backgroundsBarHeight = 170
        }

        function cleanupTestCase() {
            Settings.uiTheme = "scuro"
            Settings.activeInputs = []
        }

        function find(item, name) {
            if (item.objectName === name)
                return item
            for (let k = 0; k < item.children.length; ++k) {
                const found = find(item.children[k], name)
                if (found)
                    return found
            }
            return null
        }

        function tile(bar, key) {
            return find(find(bar, "tile-" + key), "tile")
        }

        // The host window at rest; the live input's tile moves by design, the pictures' must not.
        function rest(host) {
            const still = ["Alba", "Mare", "Montagna", "Prato"].map(key => tile(host.bar, key))
            return Settle.rest(testCase, host.contentItem, still)
        }

        function test_sheets_data() {
            return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
        }

        function test_sheets(data) {
            Settings.uiTheme = data.theme
            const host = createTemporaryObject(hostComponent, root)
            // Keys reach only the active window's focused item.
            host.requestActivate()
            tryCompare(host, "active", true)
            const bar = host.bar
            const content = host.contentItem
            Settle.frames(testCase, host, 1)
            mouseClick(tile(bar, "Alba"))
            mouseMove(tile(bar, "Montagna"))
            const live = find(tile(bar, "__ingresso1__"), "livePreview")
            tryVerify(() => live.item !== null && live.item.hasSignal)
            rest(host).save(fixture.pngPath("backgroundsbar-" + data.tag))

            // Mare dragged between Montagna and Prato: the ghost and the line.
            const from = tile(bar, "Mare").mapToItem(content, 58, 33)
            const prato = tile(bar, "Montagna")
            const to = prato.mapToItem(content, 20, 33)
            mousePress(content, from.x, from.y)
            for (let n = 1; n <= 20; ++n) {
                mouseMove(content, from.x + (to.x - from.x) * n / 20, from.y + (to.y - from.y) * n / 20,
                          0, Qt.LeftButton)
                wait(0)
            }
            verify(find(bar, "reorderLine").visible)
            rest(host).save(fixture.pngPath("backgroundsbar-drag-" + data.tag))
            // Released outside the bar: nothing moves.
            mouseMove(content, to.x, 10, 0, Qt.LeftButton)
            wait(0)
            mouseRelease(content, to.x, 10)

            // Files hovering: the bar lightens.
            verify(fixture.fileDrag(bar, 400, 60, [fixture.writePicture("Nuovo.png", 50, 30)]))
            rest(host).save(fixture.pngPath("backgroundsbar-files-" + data.tag))
            fixture.fileDragLeave()

            // The menu of a picture.
            const mare = tile(bar, "Mare")
            const menu = findChild(find(bar, "tile-Mare"), "bgMenu")
            mouseClick(mare, 40, 30, Qt.RightButton)
            tryVerify(() => menu.opened)
            rest(host).save(fixture.pngPath("backgroundsbar-menu-" + data.tag))
            fixture.keyClick(host, Qt.Key_Escape, 0)
            tryVerify(() => !menu.visible)
            Show.setBackground("Alba")
            compare(Live.backgroundKey, "")
        }
    }
}
