import QtQuick
import QtTest
import Quorvella

PatientTestCase {
    name: "Tema"

    // The window the tokens colour, to see that a switch reaches a binding at once.
    Rectangle {
        id: ground
        color: Tema.bg
    }

    function init() {
        fixture.setColorScheme("")
        Settings.uiTheme = "scuro"
    }

    function cleanupTestCase() {
        init()
    }

    function test_themeFollowsTheSetting_data() {
        return [
            { tag: "chiaro", theme: "chiaro", scheme: "", dark: false },
            { tag: "scuro", theme: "scuro", scheme: "", dark: true },
            { tag: "unknown value", theme: "boh", scheme: "", dark: true },
            { tag: "sistema, no scheme", theme: "sistema", scheme: "", dark: true },
            { tag: "sistema, dark", theme: "sistema", scheme: "dark", dark: true },
            { tag: "sistema, light", theme: "sistema", scheme: "light", dark: false },
            { tag: "scuro ignores a light system", theme: "scuro", scheme: "light", dark: true },
            { tag: "chiaro ignores a dark system", theme: "chiaro", scheme: "dark", dark: false }
        ]
    }

    function test_themeFollowsTheSetting(row) {
        fixture.setColorScheme(row.scheme)
        Settings.uiTheme = row.theme
        compare(Tema.dark, row.dark)
        compare(String(Tema.bg), row.dark ? "#0f1013" : "#e6e7ea")
        compare(String(Tema.sel), row.dark ? "#4ea1ff" : "#2f7bea")
        compare(String(Tema.onAcc), row.dark ? "#0b0b0d" : "#ffffff")
        compare(String(ground.color), String(Tema.bg))
    }

    function test_switchRecoloursAtOnce() {
        Settings.uiTheme = "chiaro"
        compare(String(ground.color), "#e6e7ea")
        Settings.uiTheme = "sistema"
        compare(String(ground.color), "#0f1013")
        fixture.setColorScheme("light")
        compare(String(ground.color), "#e6e7ea")
        fixture.setColorScheme("dark")
        compare(String(ground.color), "#0f1013")
    }

    function test_sharedTokensAreTheSameInBothThemes_data() {
        return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
    }

    function test_sharedTokensAreTheSameInBothThemes(row) {
        Settings.uiTheme = row.theme
        compare(String(Tema.onColor), "#ffffff")
        compare(String(Tema.guide), "#ff4fd8")
        compare(String(Tema.tipInk), "#f4f4f6")
        compare(Tema.font, "Inter Variable")
        compare(Tema.rCard, 22)
        compare(Tema.rCtl, 12)
        compare([Tema.fsLabel, Tema.fsSmall, Tema.fsBody, Tema.fsSection, Tema.fsTitle],
                [11, 12, 13, 15, 18])
        compare(String(Tema.tipoColore["canzone"]), "#7c66dc")
        compare(String(Tema.tipoColore["bibbia"]), "#2f8f83")
        compare(String(Tema.tipoColore["passo"]), "#2f8f83")
        compare(String(Tema.tipoColore["libero"]), "#c2557a")
        compare(Object.keys(Tema.tipoColore).sort(), ["bibbia", "canzone", "libero", "passo"])
        compare(Tema.tipoIcona, { "canzone": "musica", "bibbia": "bibbia", "passo": "bibbia",
                                  "libero": "immagine" })
    }

    function test_translucentTokens() {
        Settings.uiTheme = "scuro"
        verify(Qt.colorEqual(Tema.cardSheen, Qt.rgba(1, 1, 1, 0.045)))
        verify(Qt.colorEqual(Tema.shadow, Qt.rgba(0, 0, 0, 0.55)))
        verify(Qt.colorEqual(Tema.acc, Qt.rgba(1, 1, 1, 0.8)))
        Settings.uiTheme = "chiaro"
        // No sheen on a light card, and a blue-grey shadow instead of black.
        compare(Tema.cardSheen.a, 0)
        verify(Qt.colorEqual(Tema.shadow, Qt.rgba(0.12, 0.13, 0.17, 0.18)))
        verify(Qt.colorEqual(Tema.cardLine, Qt.rgba(0, 0, 0, 0.06)))
    }
}
