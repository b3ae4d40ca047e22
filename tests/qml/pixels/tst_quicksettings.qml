import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The quick settings in the side panel of the director window, in both themes, kept as pictures
// to look at: the remote control on with its QR code, PIN and one phone; then the library and
// update sections with an update offered.
PatientTestCase {
    id: testCase
    name: "QuickSettingsPixels"
    when: windowShown

    property var window: null

    Component {
        id: controlComponent
        Control {}
    }

    function doc() {
        const body = findChild(findChild(window, "sidePanel"), "panelBody")
        return body ? body.item : null
    }

    function initTestCase() {
        fixture.setRemotePort(0)
        fixture.forgetSetting("interfaccia/lingua")
        fixture.setRemoteAddresses(["192.168.1.20"])
        Settings.remoteOn = true
        tryCompare(Telecomando, "attivo", true)
        const phone = fixture.remoteSignIn(Telecomando.pin, "127.0.0.2",
                                           "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0)")
        compare(phone.status, 200)
        fixture.remoteOpenPage(phone.cookie)
        tryCompare(Telecomando, "connessi", 1)
        fixture.serveFeed("9.9.9", "Nuovo editor dei template, dissolvenze più morbide e "
                          + "telecomando più veloce sui telefoni lenti.")
        Aggiornamenti.checkNow()
        tryVerify(() => Aggiornamenti.disponibile && !Aggiornamenti.occupato)
        window = controlComponent.createObject(testCase)
        window.requestActivate()
        tryCompare(window, "active", true)
        Show.selectScaletta(0)
    }

    function cleanupTestCase() {
        UiState.panel = ""
        fixture.remoteCloseAllPages()
        Telecomando.disconnectAll()
        Settings.remoteOn = false
        fixture.setRemoteAddresses([])
        Settings.uiTheme = "scuro"
        window.destroy()
    }

    function open(theme) {
        Settings.uiTheme = theme
        UiState.panel = "impostazioni"
        const panel = findChild(window, "sidePanel")
        tryVerify(() => doc() !== null && panel.reveal === 1 && panel.bodyShift === 0)
        tryCompare(findChild(doc(), "qrCode"), "status", Image.Ready)
        return doc()
    }

    function close() {
        UiState.panel = ""
        tryVerify(() => doc() === null)
    }

    function shot(name) {
        const picture = Settle.rest(testCase, window)
        verify(picture.width >= 1440)
        picture.save(fixture.pngPath(name))
        return picture
    }

    function themes() {
        return [{ tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" }]
    }

    function test_remote_data() { return themes() }

    function test_remote(data) {
        open(data.theme)
        shot("quick-settings-" + data.theme)
        close()
    }

    function test_library_data() { return themes() }

    function test_library(data) {
        const flick = open(data.theme)
        const heading = findChild(flick, "libraryHeading")
        flick.contentY = Math.min(heading.mapToItem(flick.contentItem, 0, 0).y - 30,
                                  flick.contentHeight - flick.height)
        shot("quick-settings-library-" + data.theme)
        close()
    }
}
