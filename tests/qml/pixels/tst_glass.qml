import QtQuick
import QtQuick.Layouts
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The glass as OpenGL draws it: the blur of the effects wrapper, the side panel over a red work
// area, and a sheet of the glass controls. Pictures of each are saved for a person to look at.
Rectangle {
    id: root

    width: 1820
    height: 700
    color: "#808080"

    // Left half red, right half blue: a blur mixes them along the middle.
    Item {
        id: effectGround
        width: 420
        height: 140

        Item {
            id: halves
            width: 120
            height: 120
            visible: false

            Rectangle { width: 60; height: 120; color: "red" }
            Rectangle { x: 60; width: 60; height: 120; color: "blue" }
        }

        Rectangle {
            id: roundShape
            width: 120
            height: 120
            radius: 30
            visible: false
            layer.enabled: true
        }

        Effect {
            id: blurOnly
            x: 10
            y: 10
            width: 120
            height: 120
            source: halves
            blurEnabled: true
            blur: 1
            blurMax: 64
        }

        Effect {
            x: 150
            y: 10
            width: 120
            height: 120
            source: halves
            blurEnabled: true
            blur: 1
            blurMax: 64
            saturation: -1
        }

        Effect {
            x: 290
            y: 10
            width: 120
            height: 120
            source: halves
            blurEnabled: true
            blur: 0
            maskEnabled: true
            maskSource: roundShape
            maskThresholdMin: 0.5
            maskSpreadAtMin: 1
            brightness: 0.3
        }
    }

    Rectangle {
        id: desk
        x: 420
        width: 900
        height: 560
        color: Tema.bg

        Rectangle {
            id: work
            x: 68
            width: parent.width - 68
            height: parent.height
            color: "red"

            // Sharp white bars: behind the glass they blur into pink.
            Repeater {
                model: 8
                Rectangle { x: 40 + index * 100; width: 30; height: work.height; color: "white" }
            }
        }

        SidePanel {
            id: panel
            x: 76
            y: 64
            z: 60
            height: desk.height - 64 - 10
            blurSource: work
        }
    }

    Rectangle {
        id: sheet
        x: 1320
        width: 500
        height: 700
        color: Tema.bg

        Rectangle {
            anchors.fill: parent
            anchors.margins: 10
            radius: 22
            color: Tema.glass
            border.color: Tema.gLine

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 20
                spacing: 8

                GLabel { text: "Pulsanti"; Layout.topMargin: 0 }

                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    GBtn { text: "Semplice" }
                    GBtn { text: "Piatto"; flat: true }
                    GBtn { id: primaryBtn; text: "Principale"; primary: true }
                    GBtn { text: "Elimina"; danger: true; iconName: "chiudi" }
                    GBtn { text: "Scelto"; on: true; danger: true }
                    GBtn { iconName: "puntina" }
                    GBtn { iconName: "piu"; flat: true; height: 28; width: 28 }
                    GBtn { text: "Spento"; enabled: false }
                    GBtn { text: "Spento"; primary: true; enabled: false }
                }

                GBtn {
                    Layout.fillWidth: true
                    align: Qt.AlignLeft
                    flat: true
                    iconName: "piu"
                    text: "Nuova scaletta con un nome lunghissimo che non entra nello spazio"
                }

                GLabel { text: "Righe"; divider: true }

                GRow { title: "Culto della domenica"; subtitle: "2 scalette"; radio: true; on: true }
                GRow { title: "Prova del coro"; subtitle: " "; radio: true }
                GRow {
                    title: "Un titolo molto lungo che deve finire con i puntini"
                    iconName: "musica"
                    GBtn { flat: true; iconName: "altro"; width: 30; height: 30 }
                }
                GRow { title: "Scelta"; iconName: "bibbia"; on: true }

                Item { Layout.fillHeight: true }
            }
        }
    }

    PatientTestCase {
        id: test
        name: "GlassPixels"
        when: windowShown

        function init() {
            Settings.uiTheme = "scuro"
            Settings.panelPinned = false
            UiState.panel = ""
        }

        function cleanupTestCase() {
            init()
        }

        function openSettled(id) {
            Settle.openPanel(test, panel, id)
            return Settle.rest(test, desk)
        }

        function test_blurMixesSaturatesAndMasks() {
            const image = Settle.rest(test, effectGround)
            image.save(fixture.pngPath("effect-blur"))
            const left = image.pixel(10 + 5, 70)
            const middle = image.pixel(10 + 60, 70)
            verify(left.r > 0.8 && left.b < 0.3, "far left stays red " + left)
            verify(middle.r > 0.25 && middle.b > 0.25, "red and blue mix in the middle " + middle)
            const grey = image.pixel(150 + 60, 70)
            verify(Math.abs(grey.r - grey.b) < 0.05 && Math.abs(grey.r - grey.g) < 0.05, "grey " + grey)
            // Masked to the rounded shape, brighter than the source.
            const corner = image.pixel(290 + 2, 10 + 2)
            verify(Qt.colorEqual(corner, "#808080") || corner.a === 0 || corner.r === corner.g,
                   "corner cut " + corner)
            const inside = image.pixel(290 + 30, 70)
            verify(inside.r > 0.99 && inside.g > 0.2, "brightened red " + inside)
        }

        function test_blurShowsThroughTheVeil_data() {
            return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
        }

        function test_blurShowsThroughTheVeil(data) {
            Settings.uiTheme = data.theme
            openSettled("bibbia").save(fixture.pngPath("sidepanel-" + data.theme))
            // The glass alone: the panel's own controls have sharp edges of their own.
            const body = findChild(panel, "panelBody")
            verify(body, "panel body")
            body.opacity = 0
            const image = Settle.rest(test, desk)
            body.opacity = 1
            const middle = image.pixel(76 + 220, 64 + panel.height / 2)
            verify(middle.r - middle.g > 0.1 && middle.r - middle.b > 0.1, "reddish " + middle)
            // The bars are blurred: along a row the glass changes gently, while the work area
            // beside the panel jumps from red to white.
            let steepest = 0
            for (let x = 76 + 30; x < 76 + 410; ++x) {
                const a = image.pixel(x, 300)
                const b = image.pixel(x + 1, 300)
                steepest = Math.max(steepest, Math.abs(a.g - b.g))
            }
            verify(steepest < 0.1, "blurred, steepest step " + steepest)
        }

        function test_dockedGlassShowsTheGround() {
            // Beside the work area, as when docked: the copy is empty and the ground shows.
            work.x = 600
            work.width = 300
            const image = openSettled("bibbia")
            image.save(fixture.pngPath("sidepanel-docked"))
            const middle = image.pixel(76 + 220, 64 + panel.height / 2)
            verify(Math.abs(middle.r - middle.g) < 0.05, "no red under the glass " + middle)
            work.x = 68
            work.width = Qt.binding(() => desk.width - 68)
        }

        function test_controlsSheet_data() {
            return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
        }

        function test_controlsSheet(data) {
            Settings.uiTheme = data.theme
            // The rows' fills move to the new theme over 160 ms.
            const image = Settle.rest(test, sheet)
            image.save(fixture.pngPath("glass-controls-" + data.theme))
            // A filled button carries the ink colour as its fill.
            const p = primaryBtn.mapToItem(sheet, 6, primaryBtn.height / 2)
            const fill = image.pixel(p.x, p.y)
            if (data.theme === "scuro")
                verify(fill.r > 0.7, "light fill on dark glass " + fill)
            else
                verify(fill.r < 0.35, "dark fill on light glass " + fill)
        }
    }
}
