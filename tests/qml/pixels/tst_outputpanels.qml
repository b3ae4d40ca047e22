import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The audience, stage and video-mixer panels as OpenGL draws them in the side panel, in both
// themes, with something on air: pictures for a person to look at, top and scrolled to the end.
Rectangle {
    id: root

    width: 620
    height: 1060
    color: "#808080"

    Rectangle {
        id: desk
        width: 600
        height: 1060
        color: Tema.bg

        Rectangle {
            id: work
            x: 68
            width: parent.width - 68
            height: parent.height
            color: Tema.dark ? "#23252C" : "#D2D4DA"

            Repeater {
                model: 6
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
        name: "OutputPanelsPixels"
        when: windowShown

        property string timer: ""

        function initTestCase() {
            if (!Live.outputOn)
                Show.toggleOutput()
            fixture.showText({ key: "L1/a", riferimento: "Giovanni 3:16",
                               testo: "Dio ha tanto amato il mondo\nche ha dato il suo Figlio",
                               template: Show.templateData("regia") })
            Show.showMessage("Auto AB 123 CD: luci accese", true, true)
            Settings.recentMessages = ["Auto AB 123 CD: luci accese", "5 minuti", "Pausa caffè"]
            timer = Timers.add("Predica", "durata", 1500, "")
            Timers.activeId = timer
            Timers.addMinutes(timer, 0)
        }

        function cleanupTestCase() {
            UiState.panel = ""
            Timers.remove(timer)
            fixture.clearText()
            Show.clearMessages()
            Settings.recentMessages = []
            Settings.uiTheme = "scuro"
        }

        function shoot(id, theme) {
            Settings.uiTheme = theme
            const doc = Settle.openPanel(testCase, panel, id)
            Settle.rest(testCase, desk).save(fixture.pngPath("panel-" + id + "-" + theme))
            if (doc.contentHeight !== undefined && doc.contentHeight > doc.height) {
                doc.contentY = doc.contentHeight - doc.height
                Settle.rest(testCase, desk).save(fixture.pngPath("panel-" + id + "-" + theme + "-end"))
            }
            Settle.closePanel(testCase, panel)
        }

        function test_panels_data() {
            const rows = []
            for (const theme of ["scuro", "chiaro"]) {
                for (const id of ["pubblico", "palco", "regia"])
                    rows.push({ tag: id + " " + theme, id: id, theme: theme })
            }
            return rows
        }

        function test_panels(data) {
            shoot(data.id, data.theme)
        }
    }
}
