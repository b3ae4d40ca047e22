import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The event panel in the side panel as OpenGL draws it, in both themes: two events with the open
// one chosen and the built-in logo, then an event logo of its own. Pictures for a person to look at.
Rectangle {
    id: root

    width: 760
    height: 900
    color: "#808080"

    Rectangle {
        id: desk
        width: 760
        height: 900
        color: Tema.bg

        Rectangle {
            id: work
            x: 68
            width: parent.width - 68
            height: parent.height
            color: Tema.dark ? "#23252C" : "#D2D4DA"

            Repeater {
                model: 8
                Rectangle { x: 30 + index * 90; width: 40; height: work.height; color: "#5A7FA8" }
            }
        }

        SidePanel {
            id: panel
            x: 76
            y: 10
            z: 60
            height: desk.height - 20
            blurSource: work
        }
    }

    PatientTestCase {
        id: testCase
        name: "PanelEventoPixels"
        when: windowShown

        function initTestCase() {
            Show.newEvent("Veglia di Pentecoste")
            Show.openEvent("convegno")
        }

        function cleanupTestCase() {
            UiState.panel = ""
            Show.setEventLogo("")
            Show.deleteEvent("veglia-di-pentecoste")
            Settings.uiTheme = "scuro"
        }

        function open(theme) {
            Settings.uiTheme = theme
            const doc = Settle.openPanel(testCase, panel, "evento")
            tryCompare(findChild(doc, "logoImage"), "status", Image.Ready)
            return doc
        }

        function close() {
            Settle.closePanel(testCase, panel)
        }

        function save(name, theme) {
            Settle.rest(testCase, desk).save(fixture.pngPath(name + "-" + theme))
        }

        function themes() {
            return [{ tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" }]
        }

        function test_evento_data() { return themes() }

        function test_evento(data) {
            Show.setEventLogo("")
            const doc = open(data.theme)
            compare(findChild(doc, "eventList").count, 2)
            compare(String(findChild(doc, "logoImage").source),
                    "qrc:/qt/qml/Quorvella/risorse/logo.png")
            save("panel-evento", data.theme)
            close()
        }

        function test_eventoLogo_data() { return themes() }

        function test_eventoLogo(data) {
            const doc = open(data.theme)
            const dialog = findChild(doc, "logoDialog")
            dialog.selectedFile = fixture.writePicture("logo-" + data.theme + ".png", 1200, 400)
            dialog.accepted()
            const image = findChild(doc, "logoImage")
            verify(String(image.source).indexOf("/template/media/logo-") >= 0)
            tryCompare(image, "status", Image.Ready)
            save("panel-evento-logo", data.theme)
            close()
        }
    }
}
