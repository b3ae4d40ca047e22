import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The top bar, the rail with its pill and a notice banner as OpenGL draws them, in both themes;
// the pictures are kept for a person to look at.
Rectangle {
    id: root

    width: 1100
    height: 720
    color: Tema.bg

    Rail {
        id: rail
        height: 720
    }

    TopBar {
        id: bar
        x: 80
        width: 1000
    }

    Banner {
        id: banner
        x: 90
        y: 80
        width: 980
        text: "Il video «<b>intro.mp4</b>» non è partito in tempo"
        actionText: "Scegli un altro sfondo"
        closable: true
    }

    PatientTestCase {
        id: testCase
        name: "BarAndRailPixels"
        when: windowShown

        function initTestCase() {
            fixture.setMac(false)
        }

        function cleanupTestCase() {
            Settings.uiTheme = "scuro"
            Settings.outputStage = "spenta"
            UiState.panel = ""
            if (!Live.outputOn)
                Show.toggleOutput()
            if (Live.logoOn)
                Show.toggleLogo()
        }

        function brightness(c) {
            return (c.r + c.g + c.b) / 3
        }

        function test_grabs_data() {
            return [
                { tag: "dark", theme: "scuro", outputOn: true, logoOn: false },
                { tag: "light", theme: "chiaro", outputOn: false, logoOn: true }
            ]
        }

        function test_grabs(row) {
            Settings.uiTheme = row.theme
            Settings.outputStage = "finestra"
            if (Live.outputOn !== row.outputOn)
                Show.toggleOutput()
            if (Live.logoOn !== row.logoOn)
                Show.toggleLogo()
            UiState.panel = "evento"
            const pill = findChild(rail, "railPill")
            tryCompare(pill, "opacity", 1)
            tryCompare(pill, "scale", 1)
            // Icons repaint at the end of their colour animations.
            Settle.rest(testCase, root)

            const railImage = grabImage(rail)
            railImage.save(fixture.pngPath("rail-" + row.tag))
            const barImage = grabImage(bar)
            barImage.save(fixture.pngPath("topbar-" + row.tag))
            grabImage(banner).save(fixture.pngPath("banner-" + row.tag))

            // The pill is ink on the rail: light on the dark rail, dark on the light one.
            const entry = findChild(rail, "rail-evento")
            const inPill = railImage.pixel(Math.round(pill.x + 6), Math.round(pill.y + pill.height / 2))
            const onRail = railImage.pixel(4, Math.round(pill.y + pill.height / 2))
            if (row.theme === "scuro")
                verify(brightness(inPill) > brightness(onRail) + 0.5, inPill + " on " + onRail)
            else
                verify(brightness(inPill) < brightness(onRail) - 0.5, inPill + " on " + onRail)
            compare(pill.y + pill.height / 2, entry.y + entry.height / 2)

            // The live switch is filled red while on and shows the bar through while off.
            const live = findChild(bar, "liveBtn")
            const at = live.mapToItem(bar, 6, live.height / 2)
            const fill = barImage.pixel(Math.round(at.x), Math.round(at.y))
            if (row.outputOn)
                verify(fill.r > 0.8 && fill.g < 0.5, "switch fill " + fill)
            else
                verify(Qt.colorEqual(fill, Tema.bg), "switch fill " + fill)

            // The logo key: filled red while the logo is on, the bar's colour inside the outline
            // while it is off.
            const logo = findChild(bar, "logoBtn")
            const inside = logo.mapToItem(bar, 5, logo.height / 2)
            const key = barImage.pixel(Math.round(inside.x), Math.round(inside.y))
            if (row.logoOn)
                verify(key.r > 0.7 && key.g < 0.5, "logo key " + key)
            else
                verify(Qt.colorEqual(key, Tema.bg), "logo key " + key)
        }

        // The results list and a hover label, which lie on the window's overlay.
        function test_overlays() {
            Settings.uiTheme = "scuro"
            const search = findChild(bar, "search")
            search.forceActiveFocus()
            search.text = "Gv 3,16"
            tryCompare(findChild(bar, "searchResults"), "opened", true)
            const entry = findChild(rail, "rail-libreria")
            mouseMove(entry, 24, 23)
            tryVerify(() => entry.hot)
            Settle.rest(testCase, root).save(fixture.pngPath("overlays-dark"))
            search.text = ""
        }
    }
}
