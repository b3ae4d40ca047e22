import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The settings dialog over the director window, every section in both looks, kept as pictures to
// look at: one camera chosen with its first frame, one chosen input whose camera is gone, and the
// information after a check that got no answer.
PatientTestCase {
    id: testCase
    name: "SettingsDialogPixels"
    when: windowShown

    property var window: null
    property var dialog: null

    Component {
        id: controlComponent
        Control {}
    }

    function initTestCase() {
        window = controlComponent.createObject(testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
        dialog = findChild(window, "settingsDialog")
        compare(Settings.screens.length, 2)
        fixture.addCamera("usb", "Telecamera USB")
        Settings.activeInputs = ["sparita", "usb"]
        fixture.setFeed("", false)
        Aggiornamenti.checkNow()
        tryCompare(Aggiornamenti, "esito", "nessuna_rete")
    }

    function cleanupTestCase() {
        Settings.uiTheme = "scuro"
        Settings.activeInputs = []
        window.destroy()
    }

    function shot(name) {
        const picture = Settle.rest(testCase, window)
        verify(picture.width >= 1440)
        picture.save(fixture.pngPath(name))
        return picture
    }

    function test_sections_data() {
        return [
            { tag: "scuro", theme: "scuro", suffix: "" },
            { tag: "chiaro", theme: "chiaro", suffix: "-chiaro" }
        ]
    }

    // One opening per look: switching sections draws far fewer frames than opening again.
    function test_sections(row) {
        Settings.uiTheme = row.theme
        UiState.openSettings()
        tryCompare(dialog, "opened", true)
        compare(UiState.dialogs, 1)
        for (const section of ["uscite", "sorgenti", "diretta", "libreria", "interfaccia", "info"]) {
            dialog.section = section
            if (section === "sorgenti") {
                tryVerify(() => fixture.sendCameraFrame("usb", "teal"))
                tryCompare(findChild(dialog.contentItem, "camera-usb").stateText, "text",
                           "64×36 · 30 fps")
            }
            const picture = shot("settings-" + section + row.suffix)

            // The chosen look's card is ringed in the selection colour.
            if (section === "interfaccia") {
                const card = findChild(dialog.contentItem, "theme-" + row.theme)
                const edge = card.mapToItem(null, Math.round(card.width / 2), 1)
                const seen = picture.pixel(Math.round(edge.x), Math.round(edge.y))
                verify(Qt.colorEqual(seen, Tema.sel), "" + seen)
            }
        }
        dialog.close()
        tryCompare(dialog, "visible", false)
        compare(UiState.dialogs, 0)
    }
}
