import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The icon set drawn in a real window. Probes are white on black and sit directly on the root,
// where grabImage finds them; the contact sheet is saved for a person to look at.
Rectangle {
    id: root

    readonly property var names: [
        "testo", "rettangolo", "ellisse", "banda", "triangolo", "immagine", "libreria", "prepara",
        "evento", "scaletta", "template", "impostazioni", "menu", "importa", "piu", "gruppo",
        "separa", "su", "giu", "occhio", "cestino", "sfondo", "logo", "palco", "musica", "bibbia",
        "trascina", "uscita", "sorgente", "ingresso", "colore", "cerca", "copia", "incolla",
        "duplica", "sinistra", "destra", "video", "annulla", "ripeti", "altro", "tastiera",
        "regia", "pubblico", "spunta", "avviso", "collegato", "audio", "play", "pausa", "stop",
        "avanti", "indietro", "loop", "puntina", "lucchetto", "chiudi", "cartella",
        "presentazione"
    ]

    width: 1000
    height: 900
    color: "black"

    Icon { id: probe; x: 0; y: 0; width: 48; height: 48; color: "white" }
    Icon { id: twin; x: 60; y: 0; width: 48; height: 48; color: "white" }
    Icon { id: wide; x: 120; y: 0; width: 40; height: 20; color: "white" }
    Icon { id: themed; x: 180; y: 0; width: 48; height: 48; name: "stop" }

    // Every icon at 24 and at 48 pixels, in the theme's colours, with its name.
    Rectangle {
        id: sheet
        x: 0
        y: 60
        width: grid.width + 24
        height: grid.height + 24
        color: Tema.bg

        Grid {
            id: grid
            x: 12
            y: 12
            columns: 8
            columnSpacing: 8
            rowSpacing: 8

            Repeater {
                model: root.names

                Column {
                    width: 110
                    spacing: 4

                    Row {
                        spacing: 10
                        Icon { name: modelData; width: 24; height: 24; anchors.verticalCenter: parent.verticalCenter }
                        Icon { name: modelData; width: 48; height: 48 }
                    }
                    Text {
                        text: modelData
                        color: Tema.mut
                        font.pixelSize: 11
                    }
                }
            }
        }
    }

    PatientTestCase {
        id: test
        name: "Icon"
        when: windowShown

        // Whether any pixel of the grab is not the black ground.
        function drawn(image, fromX, toX) {
            for (let x = fromX; x < toX; ++x) {
                for (let y = 0; y < image.height; ++y) {
                    const px = image.pixel(x, y)
                    if (px.r > 0 || px.g > 0 || px.b > 0)
                        return true
                }
            }
            return false
        }

        function fullyCovered(image) {
            for (let x = 0; x < image.width; ++x) {
                for (let y = 0; y < image.height; ++y) {
                    if (image.pixel(x, y).r === 1)
                        return true
                }
            }
            return false
        }

        // The icon as shown once its repaint has reached the window.
        function settled(item, check) {
            let image = null
            tryVerify(() => { image = grabImage(item); return check(image) })
            return image
        }

        function init() {
            probe.name = ""
            probe.stroke = 1.8
            probe.width = 48
            probe.height = 48
            settled(probe, image => !drawn(image, 0, image.width))
        }

        function cleanupTestCase() {
            Settings.uiTheme = "scuro"
        }

        function test_everyNameDraws_data() {
            return root.names.map(name => ({ tag: name, name: name }))
        }

        function test_everyNameDraws(row) {
            probe.name = row.name
            settled(probe, fullyCovered)
        }

        // From a drawing to no drawing: the canvas is cleared, not painted over.
        function test_nothingForAnUnknownName_data() {
            return [ { tag: "empty", name: "" }, { tag: "nessuno", name: "nessuno" },
                     { tag: "case differs", name: "Play" },
                     { tag: "object member", name: "constructor" } ]
        }

        function test_nothingForAnUnknownName(row) {
            probe.name = "logo"
            settled(probe, fullyCovered)
            probe.name = row.name
            settled(probe, image => !drawn(image, 0, image.width))
            // No repaint still on its way brings the old drawing back.
            verify(!drawn(Settle.rest(test, probe), 0, probe.width))
        }

        function test_sourceAndInputAreOneCamera() {
            probe.name = "sorgente"
            twin.name = "ingresso"
            const camera = settled(probe, fullyCovered)
            verify(settled(twin, fullyCovered).equals(camera))
            twin.name = "regia"
            settled(twin, image => fullyCovered(image) && !image.equals(camera))
        }

        // The scale is that of the shorter side, from the top-left corner.
        function test_wideIconDrawsInItsLeftSquare() {
            wide.name = "cartella"
            const image = settled(wide, fullyCovered)
            verify(drawn(image, 0, 20))
            verify(!drawn(image, 20, 40))
        }

        // Closed lines are outlines; dots are filled.
        function test_outlinesAndDots() {
            probe.name = "play"
            const play = settled(probe, fullyCovered)
            compare(String(play.pixel(24, 24)), "#000000")
            probe.name = "logo"
            const logo = settled(probe, image => image.pixel(23, 23).r === 1)
            compare(String(logo.pixel(23, 23)), "#ffffff")
            compare(String(logo.pixel(24, 24)), "#ffffff")
        }

        // The line width is in grid units: the first bar of "pausa" at 48 pixels is twice the
        // stroke wide, summed over the anti-aliased edge.
        function test_lineWidthFollowsSizeAndStroke_data() {
            return [
                { tag: "48 px", size: 48, stroke: 1.8, pixels: 3.6 },
                { tag: "48 px, stroke 3", size: 48, stroke: 3, pixels: 6 },
                { tag: "24 px", size: 24, stroke: 1.8, pixels: 1.8 },
                { tag: "36 px, stroke 2.4", size: 36, stroke: 2.4, pixels: 3.6 }
            ]
        }

        function test_lineWidthFollowsSizeAndStroke(row) {
            probe.name = "pausa"
            settled(probe, fullyCovered)
            probe.width = row.size
            probe.height = row.size
            probe.stroke = row.stroke
            const middle = Math.floor(row.size / 2)
            const barEnd = Math.round(row.size / 2)
            const coverage = image => {
                let sum = 0
                for (let x = 0; x < barEnd; ++x)
                    sum += image.pixel(x, middle).r
                return sum
            }
            settled(probe, image => image.width === row.size
                                    && Math.abs(coverage(image) - row.pixels) < 0.35)
        }

        function test_themeSwitchRepaintsTheDefaultColour() {
            Settings.uiTheme = "scuro"
            // The left side of the square runs along x = 12 at 48 pixels.
            settled(themed, image => String(image.pixel(12, 24)) === String(Tema.ink))
            compare(String(Tema.ink), "#ececef")
            Settings.uiTheme = "chiaro"
            settled(themed, image => String(image.pixel(12, 24)) === "#1b1c20")
        }

        function test_contactSheet() {
            const image = Settle.rest(test, sheet)
            // Throws when the file cannot be written.
            image.save(fixture.pngPath("icone"))
        }
    }
}
