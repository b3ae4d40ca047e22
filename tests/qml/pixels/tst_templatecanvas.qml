import QtQuick
import QtTest
import ".."
import "settle.js" as Settle
import Quorvella

// Template elements as OpenGL draws them, at one canvas unit per pixel: a text's shadow, a
// rounded input tile fed by a test pattern, an ellipse and polygons. Each ground sits directly on
// the root, where grabImage finds it; the whole canvas is saved for a person to look at.
Rectangle {
    id: root

    readonly property color groundColour: "#9A9A9A"

    width: 1000
    height: 640
    color: "#303030"

    component Ground: Rectangle {
        width: 460
        height: 180
        color: root.groundColour
    }

    function title(shadow) {
        return { tipo: "testo", contenuto: "HHHH", x: 20, y: 20, w: 420, h: 120, max: 100,
                 colore: "white", verticale: "alto", ombra: shadow }
    }

    function triangle(x) {
        return { tipo: "poligono", x: x, punti: [[20, 20], [180, 40], [60, 160]],
                 colore: "#C03030", bordo: 4, coloreBordo: "#FFFFFF" }
    }

    Ground {
        id: shadowGround
        x: 20
        y: 20
        TemplateElement { element: root.title(true) }
    }

    Ground {
        id: plainGround
        x: 500
        y: 20
        TemplateElement { element: root.title(false) }
    }

    Ground {
        id: tileGround
        x: 20
        y: 220
        height: 220
        TemplateElement {
            id: tile
            playMedia: true
            element: ({ tipo: "ingresso", ingresso: 1, x: 20, y: 20, w: 320, h: 180, raggio: 30,
                        bordo: 4, coloreBordo: "#FFCC00" })
        }
    }

    Ground {
        id: ellipseGround
        x: 500
        y: 220
        width: 240
        height: 160
        TemplateElement {
            element: ({ tipo: "ellisse", x: 20, y: 20, w: 200, h: 120, colore: "#3070C0",
                        bordo: 6, coloreBordo: "white" })
        }
    }

    Ground {
        id: polygonAtZero
        x: 20
        y: 450
        width: 200
        height: 180
        TemplateElement { element: root.triangle(0) }
    }

    Ground {
        id: polygonAt300
        x: 240
        y: 450
        width: 200
        height: 180
        TemplateElement { element: root.triangle(300) }
    }

    Ground {
        id: noPoints
        x: 460
        y: 450
        width: 200
        height: 180
        TemplateElement { element: ({ tipo: "poligono", colore: "#C03030", bordo: 4 }) }
    }

    Ground {
        id: emptyPoints
        x: 680
        y: 450
        width: 200
        height: 180
        TemplateElement { element: ({ tipo: "poligono", punti: [], colore: "#C03030" }) }
    }

    Ground {
        id: rectangleGround
        x: 760
        y: 220
        width: 220
        height: 160
        TemplateElement {
            element: ({ tipo: "rettangolo", x: 20, y: 20, w: 180, h: 120, colore: "#204080",
                        colore2: "#80C040", raggio: 16, bordo: 3, coloreBordo: "#FFFFFF" })
        }
    }

    PatientTestCase {
        id: testCase
        name: "TemplateCanvasPixels"
        when: windowShown

        function initTestCase() {
            Settings.activeInputs = ["quorvella:prova1"]
        }

        function cleanupTestCase() {
            grabImage(root).save(fixture.pngPath("templatecanvas"))
            Settings.activeInputs = []
        }

        function brightness(px) {
            return px.r + px.g + px.b
        }

        function near(actual, expected, what) {
            const e = Qt.color(expected)
            const off = Math.max(Math.abs(actual.r - e.r), Math.abs(actual.g - e.g),
                                 Math.abs(actual.b - e.b))
            verify(off < 0.06, what + ": " + actual + ", expected " + expected)
        }

        // The lowest row that holds glyph pixels, found in the unshadowed text.
        function glyphBottom(image, ground) {
            for (let y = ground.height - 1; y >= 0; --y) {
                for (let x = 0; x < ground.width; ++x) {
                    if (brightness(image.pixel(x, y)) > 2.9)
                        return y
                }
            }
            return -1
        }

        function bandBrightness(image, top, bottom) {
            let sum = 0
            let count = 0
            for (let y = top; y <= bottom; ++y) {
                for (let x = 20; x < 440; x += 2) {
                    sum += brightness(image.pixel(x, y))
                    ++count
                }
            }
            return sum / count
        }

        function test_shadowDarkensBelowTheText() {
            Settle.rest(testCase, root)
            const shadowed = grabImage(shadowGround)
            const plain = grabImage(plainGround)
            const bottom = glyphBottom(plain, plainGround)
            verify(bottom > 20, "the text is drawn")
            const under = [bottom + 2, bottom + 8]
            const shade = bandBrightness(shadowed, under[0], under[1])
            const ground = bandBrightness(plain, under[0], under[1])
            verify(shade < ground - 0.15, "below the text " + shade + ", without shadow " + ground)
            // Far from the text the ground is untouched.
            near(shadowed.pixel(450, 170), root.groundColour, "far ground")
            // The text itself stays white above its shadow.
            let x = 0
            while (x < plain.width && brightness(plain.pixel(x, bottom - 4)) < 2.9)
                ++x
            near(shadowed.pixel(x + 2, bottom - 4), "white", "glyph")
        }

        function test_roundedTileCutsItsCorners() {
            const box = { x: 20, y: 20, w: 320, h: 180 }
            let image
            tryVerify(() => {
                image = grabImage(tileGround)
                const centre = image.pixel(box.x + box.w / 2, box.y + box.h / 2)
                return !Qt.colorEqual(centre, root.groundColour)
                       && !Qt.colorEqual(centre, "#15161A")
            }, 60000, "the test pattern reaches the tile")
            image = Settle.rest(testCase, tileGround)
            near(image.pixel(box.x + 2, box.y + 2), root.groundColour, "top-left corner")
            near(image.pixel(box.x + box.w - 3, box.y + box.h - 3), root.groundColour,
                 "bottom-right corner")
            near(image.pixel(box.x + 1, box.y + box.h / 2), "#FFCC00", "left border")
            near(image.pixel(box.x + box.w / 2, box.y + 1), "#FFCC00", "top border")
            // Just inside the border the picture shows, not the ground.
            verify(!Qt.colorEqual(image.pixel(box.x + 8, box.y + box.h / 2), root.groundColour))
            grabImage(root).save(fixture.pngPath("templatecanvas"))
        }

        function test_ellipse() {
            const image = Settle.rest(testCase, ellipseGround)
            near(image.pixel(120, 80), "#3070C0", "centre")
            near(image.pixel(22, 22), root.groundColour, "corner of its box")
            // The border is centred on the outline.
            near(image.pixel(20, 80), "white", "left end of the outline")
            near(image.pixel(120, 20), "white", "top of the outline")
            near(image.pixel(18, 80), "white", "outside the box")
            near(image.pixel(15, 80), root.groundColour, "past the border")
            // Antialiased: the curved edges blend into the ground.
            let blended = 0
            for (let x = 20; x < 120; ++x) {
                const px = image.pixel(x, 32)
                if (!Qt.colorEqual(px, root.groundColour) && !Qt.colorEqual(px, "white")
                        && !Qt.colorEqual(px, "#3070C0"))
                    ++blended
            }
            verify(blended >= 2, blended + " blended pixels along the edge")
        }

        function test_rectangleGradient() {
            const image = Settle.rest(testCase, rectangleGround)
            near(image.pixel(110, 24), "#204080", "top")
            near(image.pixel(110, 136), "#80C040", "bottom")
            near(image.pixel(21, 21), root.groundColour, "rounded corner")
            near(image.pixel(21, 80), "white", "border")
        }

        function test_polygonIgnoresItsBox() {
            Settle.rest(testCase, root)
            const atZero = grabImage(polygonAtZero)
            verify(grabImage(polygonAt300).equals(atZero), "x 300 draws what x 0 draws")
            near(atZero.pixel(85, 75), "#C03030", "inside")
            // From the last point back to the first: the outline is closed.
            near(atZero.pixel(40, 90), "white", "closing edge")
            near(atZero.pixel(150, 150), root.groundColour, "outside")
            // The stroke's outer half, beyond the points, is drawn too.
            near(atZero.pixel(19, 20), "white", "outside the first corner")
        }

        function test_polygonWithoutPointsDrawsNothing_data() {
            return [ { tag: "no points", ground: noPoints },
                     { tag: "empty list", ground: emptyPoints } ]
        }

        function test_polygonWithoutPointsDrawsNothing(row) {
            const image = Settle.rest(testCase, row.ground)
            for (let y = 0; y < row.ground.height; y += 3) {
                for (let x = 0; x < row.ground.width; x += 3)
                    near(image.pixel(x, y), root.groundColour, "at " + x + "," + y)
            }
        }
    }
}
