import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella
import "panels.js" as Panels

// The quick settings in the director window's side panel, over the real services: the settings
// store, the remote control listening on loopback with phones that sign in through its own
// route, the library's unused files, links and trash, and the version feed of this machine.
PatientTestCase {
    id: testCase
    name: "PanelImpostazioni"
    when: windowShown

    property var window: null

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: settingsRequests; target: UiState; signalName: "openSettings" }
    SignalSpy { id: importRequests; target: UiState; signalName: "openImport" }

    function doc() {
        const body = findChild(findChild(window, "sidePanel"), "panelBody")
        return body ? body.item : null
    }

    function part(name) {
        const found = findChild(doc(), name)
        verify(found, name)
        return found
    }

    function open() {
        UiState.panel = "impostazioni"
        // Clicks land where the items are only once the panel stands still.
        const panel = findChild(window, "sidePanel")
        tryVerify(() => doc() !== null, 60000)
        waitForRest(panel)
        return doc()
    }

    // Closed until the document is gone, so the next opening makes a new one.
    function close() {
        UiState.panel = ""
        tryVerify(() => doc() === null, 60000)
    }

    function reopen() {
        close()
        return open()
    }

    function click(name) {
        const item = part(name)
        Panels.reveal(testCase, doc(), item)
        mouseClick(item)
    }

    function menuOf(buttonName) {
        const data = part(buttonName).data
        for (let i = 0; i < data.length; ++i) {
            if (data[i] instanceof Menu)
                return data[i]
        }
        return null
    }

    // Opens the button's menu at the pointer and gives its one item.
    function openMenu(buttonName) {
        click(buttonName)
        const menu = menuOf(buttonName)
        tryCompare(menu, "opened", true)
        return menu.itemAt(0)
    }

    function chooseMenuItem(item) {
        const menu = item.menu
        mouseClick(item)
        tryCompare(menu, "visible", false)
    }

    function toastText() {
        return findChild(window, "toastText").text
    }

    function row(name) {
        const r = part(name)
        return { title: findChild(r, "title").text,
                 subtitle: findChild(r, "subtitle").visible ? findChild(r, "subtitle").text : "",
                 height: r.implicitHeight }
    }

    // The slider of a fade row dragged from its handle to x (in the slider's coordinates).
    function dragSlider(rowName, x) {
        const slider = findChild(part(rowName), "slider")
        Panels.reveal(testCase, doc(), slider)
        const hx = slider.handle.x + slider.handle.width / 2
        const hy = slider.height / 2
        mousePress(slider, hx, hy)
        mouseMove(slider, (hx + x) / 2, hy)
        mouseMove(slider, x, hy)
        mouseRelease(slider, x, hy)
        return slider
    }

    function chooseLanguage(name) {
        const combo = part("language")
        Panels.reveal(testCase, doc(), combo)
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        const list = combo.popup.contentItem
        const index = doc().languages.findIndex(l => l.name === name)
        list.positionViewAtIndex(index, ListView.Contain)
        const entry = list.itemAtIndex(index)
        verify(entry, name)
        mouseClick(entry)
        tryCompare(combo.popup, "visible", false)
    }

    function stored(key) {
        return fixture.storedAfterRestart([key], [])[key]
    }

    function initTestCase() {
        fixture.followLanguageInWindow(true)
        fixture.setRemotePort(0)
        // The Italian catalogue gives the singular of the counted texts, as at the program's start.
        fixture.forgetSetting("interfaccia/lingua")
        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function cleanupTestCase() {
        Settings.remoteOn = false
        Settings.language = "it"
        Settings.uiTheme = "scuro"
        window.destroy()
    }

    function cleanup() {
        close()
        fixture.remoteCloseAllPages()
        Telecomando.disconnectAll()
        Telecomando.unlock()
        Settings.remoteOn = false
        fixture.setRemoteAddresses([])
        fixture.releasePorts()
        fixture.setRemotePort(0)
    }

    // ---- Theme, language, fades and the Logo key

    function test_themeFromTheStore_data() {
        return [
            { tag: "nothing stored", stored: undefined, chosen: "scuro", dark: true },
            { tag: "chiaro", stored: "chiaro", chosen: "chiaro", dark: false },
            { tag: "a value of no button", stored: "blu", chosen: "", dark: true }
        ]
    }

    function test_themeFromTheStore(data) {
        if (data.stored === undefined)
            fixture.forgetSetting("interfaccia/tema")
        else
            Settings.uiTheme = data.stored
        open()
        for (const value of ["scuro", "chiaro", "sistema"])
            compare(part("theme:" + value).on, value === data.chosen, value)
        compare(Tema.dark, data.dark)
        Settings.uiTheme = "scuro"
    }

    // Each choice is written at once under its key, takes effect at once and is what the next
    // start reads; the automatic check goes to the update service's own file.
    function test_choicesAreStoredAndTakeEffect_data() {
        return [
            { tag: "theme", key: "interfaccia/tema", value: "chiaro",
              act: () => click("theme:chiaro"),
              check: () => { compare(Settings.uiTheme, "chiaro"); verify(!Tema.dark)
                             verify(part("theme:chiaro").on) },
              undo: () => { Settings.uiTheme = "scuro" } },
            { tag: "language", key: "interfaccia/lingua", value: "de",
              act: () => chooseLanguage("Deutsch"),
              check: () => { compare(Settings.language, "de")
                             compare(part("language").currentText, "Deutsch")
                             compare(part("languageHeading").text, "Sprache")
                             compare(findChild(part("updateRow"), "title").text, "Brevano 1.0.7")
                             verify(part("allSettings").text !== "Tutte le impostazioni (uscite, sorgenti video…)",
                                    part("allSettings").text) },
              undo: () => { Settings.language = "it" } },
            { tag: "text fade to the slider's end", key: "diretta/dissolvenzaTesto", value: "1500",
              act: () => dragSlider("fadeText", 10000),
              check: () => { compare(Settings.textFadeMs, 1500); compare(Live.textFadeMs, 1500)
                             compare(findChild(part("fadeText"), "valueText").text, "1500 ms") },
              undo: () => { Settings.textFadeMs = 300 } },
            { tag: "background fade to the slider's end", key: "diretta/dissolvenzaSfondo", value: "3000",
              act: () => dragSlider("fadeBackground", 10000),
              check: () => compare(Settings.backgroundFadeMs, 3000),
              undo: () => { Settings.backgroundFadeMs = 900 } },
            { tag: "Logo key", key: "diretta/tastoLogo", value: "nero",
              act: () => click("logo:nero"),
              check: () => { compare(Settings.logoMode, "nero"); verify(part("logo:nero").on)
                             verify(!part("logo:logo").on) },
              undo: () => { Settings.logoMode = "logo" } },
            { tag: "remote on", key: "telecomando/acceso", value: "true",
              act: () => click("remoteSwitch"),
              check: () => compare(Settings.remoteOn, true),
              undo: () => { Settings.remoteOn = false } },
            { tag: "automatic check off", key: "aggiornamenti/controlla", value: "false",
              act: () => click("autoCheck"),
              check: () => { compare(Aggiornamenti.controlla, false); verify(!part("autoCheck").checked) },
              undo: () => { Aggiornamenti.controlla = true } }
        ]
    }

    function test_choicesAreStoredAndTakeEffect(data) {
        open()
        data.act()
        data.check()
        const values = fixture.storedAfterRestart([data.key],
                                                  [data.key.replace("aggiornamenti/", "")])
        compare(String(values[data.key]), data.value)
        // The panel shows what it wrote when it is opened again.
        reopen()
        data.check()
        data.undo()
    }

    function test_languageFromTheStore() {
        Settings.language = "xx"
        open()
        compare(part("language").currentText, "Italiano")
        compare(stored("interfaccia/lingua"), "xx")
        compare(Settings.language, "xx")
        Settings.language = "it"
    }

    function test_versionLineIsNeverTranslated_data() {
        return ["it", "en", "es", "pt", "de", "fr"].map(code => ({ tag: code, code: code }))
    }

    function test_versionLineIsNeverTranslated(data) {
        Settings.language = data.code
        open()
        compare(part("versionLine").text, "Brevano 1.0.7")
        Settings.language = "it"
    }

    // Dragging does not snap: whole milliseconds under the handle are stored, not a multiple of
    // the step. A drag that happens to end on a step is tried again a little further on.
    function test_fadeDragStoresWholeMilliseconds() {
        open()
        const slider = findChild(part("fadeText"), "slider")
        let value = 0
        for (let x = slider.width * 0.37; x < slider.width * 0.6; x += 3.3) {
            dragSlider("fadeText", x)
            value = slider.value
            verify(value > 0 && value < 1500, value)
            compare(Settings.textFadeMs, Math.trunc(value))
            if (Settings.textFadeMs % 50 !== 0)
                break
        }
        verify(Settings.textFadeMs % 50 !== 0, Settings.textFadeMs)
        compare(findChild(part("fadeText"), "valueText").text, Math.round(slider.value) + " ms")
        // A value that is no number at all stores 0.
        part("fadeText").moved(NaN)
        compare(Settings.textFadeMs, 0)
        Settings.textFadeMs = 300
    }

    // Set elsewhere beyond the slider's end: shown at the end, stored as it is until moved.
    function test_fadeAboveTheSliderEnd() {
        Settings.textFadeMs = 2000
        open()
        compare(findChild(part("fadeText"), "valueText").text, "1500 ms")
        compare(findChild(part("fadeText"), "slider").value, 1500)
        compare(Settings.textFadeMs, 2000)
        compare(stored("diretta/dissolvenzaTesto"), "2000")
        const slider = dragSlider("fadeText", 40)
        verify(Settings.textFadeMs < 1500, Settings.textFadeMs)
        compare(Settings.textFadeMs, Math.trunc(slider.value))
        Settings.textFadeMs = 300
    }

    // ---- Library

    // Two unused library files of 1.2 MB in all, a third that a playlist plays, two unused
    // links, and an empty trash.
    function makeUnused() {
        fixture.removeLibraryEntry("cestino")
        fixture.writeFile("media/vecchio.jpg", "v".repeat(700000))
        fixture.writeFile("media/Vecchia-ab12/pagina-001.png", "p".repeat(500000))
        const track = fixture.writeFile("media/Esempi/brano.m4a", "m4a")
        fixture.writeFile("playlist.json", JSON.stringify({
            "formato": "quorvella.playlist/1",
            "playlist": [{ "id": "p1", "nome": "Musica", "ripeti": "no",
                           "brani": [{ "id": "t1", "file": decodeURIComponent(track.replace("file://", "")) }] }]
        }))
        const links = [fixture.writeFile("fuori/l1.png", "l1"), fixture.writeFile("fuori/l2.mp4", "l2")]
        for (const link of links)
            fixture.linkFile(link)
        return links
    }

    function removeMade() {
        for (const path of ["media/vecchio.jpg", "media/Vecchia-ab12", "media/Esempi",
                            "playlist.json", "fuori", "cestino"])
            fixture.removeLibraryEntry(path)
    }

    function test_unusedFilesGoToTheTrashAndTheTrashEmpties() {
        const links = makeUnused()
        open()
        compare(part("emptyTrash").text, "Svuota il cestino (0.0 MB)…")
        verify(!part("emptyTrash").enabled)

        let item = openMenu("unusedFiles")
        compare(item.text, "Sì, togli 4 elementi che nessun evento usa (1.2 MB nel cestino)")
        verify(item.enabled)
        // The playlist's music is in use.
        compare(doc().unused.map(r => r.nome).sort(), ["Vecchia-ab12", "l1.png", "l2.mp4", "vecchio.jpg"])
        chooseMenuItem(item)
        tryVerify(() => toastText() === "Nel cestino 2 file (1.2 MB) · 2 collegamenti tolti dall'elenco", 60000, toastText())
        compare(part("emptyTrash").text, "Svuota il cestino (1.2 MB)…")
        verify(part("emptyTrash").enabled)
        for (const link of links)
            verify(fixture.fileExists(link), link)
        verify(fixture.libraryEntries().indexOf("media/Esempi/brano.m4a") >= 0)

        item = openMenu("unusedFiles")
        compare(item.text, "Nessun file inutilizzato")
        verify(!item.enabled)
        item.menu.close()
        tryCompare(item.menu, "visible", false)

        item = openMenu("emptyTrash")
        compare(item.text, "Sì, elimina definitivamente 1.2 MB")
        chooseMenuItem(item)
        tryVerify(() => toastText() === "Cestino svuotato: 2 elementi, 1.2 MB liberati", 60000, toastText())
        compare(part("emptyTrash").text, "Svuota il cestino (0.0 MB)…")
        verify(!part("emptyTrash").enabled)
        removeMade()
    }

    // A file where the trash folder belongs: nothing counts as moved, and the files stay.
    function test_trashThatCannotBeWritten() {
        fixture.writeFile("cestino/.tieni", "")
        fixture.writeFile("media/vecchio.jpg", "v".repeat(700000))
        verify(fixture.breakFolder("cestino"))
        open()
        chooseMenuItem(openMenu("unusedFiles"))
        tryVerify(() => toastText() === "Nessun file inutilizzato", 60000, toastText())
        verify(fixture.libraryEntries().indexOf("media/vecchio.jpg") >= 0)
        compare(part("emptyTrash").text, "Svuota il cestino (0.0 MB)…")
        verify(fixture.restoreFolder("cestino"))
        removeMade()
    }

    function test_libraryButtons() {
        open()
        compare(part("revealLibrary").text, "Mostra la libreria " + UiState.inFiles)
        verify(!part("syncWarning").visible)
        importRequests.clear()
        click("import")
        compare(importRequests.count, 1)
        findChild(window, "importDialog").close()
        tryCompare(UiState, "dialogs", 0)
        // The tooltip tells that links are only taken off the list.
        const unused = part("unusedFiles")
        Panels.reveal(testCase, doc(), unused)
        mouseMove(unused, 20, 10)
        tryVerify(() => unused.ToolTip.toolTip.visible, 60000)
        compare(unused.ToolTip.text, "I file collegati non si cancellano mai: si tolgono solo dall'elenco")
        mouseMove(window.contentItem, 2, 2)
        settingsRequests.clear()
        click("allSettings")
        compare(settingsRequests.count, 1)
        findChild(window, "settingsDialog").close()
        tryCompare(UiState, "dialogs", 0)
    }

    // ---- Updates

    function test_updateCheck() {
        open()
        // A check that gets no answer.
        fixture.holdFeed(true)
        click("checkNow")
        tryVerify(() => row("updateRow").subtitle === "Controllo…", 60000)
        verify(!part("checkNow").enabled)
        fixture.dropHeldFeed()
        fixture.holdFeed(false)
        tryVerify(() => row("updateRow").subtitle === "nessuna risposta dal sito", 60000)
        verify(part("checkNow").enabled)
        verify(part("checkNow").visible)

        // Up to date.
        fixture.serveFeed("1.0.0", "")
        click("checkNow")
        tryVerify(() => row("updateRow").subtitle === "è l'ultima versione", 60000)
        compare(row("updateRow").title, "Brevano 1.0.7")
        verify(!part("download").visible)
        verify(!part("installHint").visible)

        // Offered, with notes that carry markup.
        const notes = "Novità:\n<img src=\"" + fixture.feedAddress("/spia.png") + "\"> <b>grassetto</b>"
        fixture.serveFeed("9.9.9", notes)
        click("checkNow")
        tryVerify(() => row("updateRow").title === "Brevano 9.9.9 disponibile", 60000)
        compare(row("updateRow").subtitle, "")
        compare(row("updateRow").height, 40)
        verify(part("download").visible)
        verify(!part("checkNow").visible)
        compare(part("releaseNotes").text, notes)
        compare(part("releaseNotes").textFormat, Text.PlainText)
        verify(part("installHint").visible)
        waitForRendering(window.contentItem)
        // That the notes ask for no picture meanwhile is the check.
        wait(200)
        compare(fixture.feedRequests().filter(r => r.indexOf("spia") >= 0), [])

        verify(part("dismissUpdate").visible)
        click("dismissUpdate")
        compare(Aggiornamenti.segnala, false)
        verify(!part("dismissUpdate").visible)
        compare(fixture.storedAfterRestart([], ["ignorata"])["aggiornamenti/ignorata"], "9.9.9")

        // Back to the running version for the tests after this one.
        fixture.serveFeed("1.0.0", "")
        Aggiornamenti.checkNow()
        tryVerify(() => !Aggiornamenti.disponibile && !Aggiornamenti.occupato, 60000)
    }

    // ---- Remote control

    function test_remoteOffThenOn() {
        open()
        compare(row("remoteRow").title, "Spento")
        compare(row("remoteRow").subtitle, "telefono o tablet nella stessa rete Wi-Fi")
        compare(part("remoteSwitch").text, "Accendi")
        verify(part("remoteSwitch").primary)
        verify(!part("signIn").visible)

        click("remoteSwitch")
        compare(Settings.remoteOn, true)
        tryCompare(Telecomando, "attivo", true)
        compare(row("remoteRow").title, "Acceso")
        compare(row("remoteRow").subtitle, "nessun telefono collegato")
        compare(part("remoteSwitch").text, "Spegni")
        verify(!part("remoteSwitch").primary)
        verify(part("signIn").visible)

        click("remoteSwitch")
        compare(Settings.remoteOn, false)
        tryCompare(Telecomando, "attivo", false)
        verify(!part("signIn").visible)
    }

    function test_qrCodeAndAddresses() {
        fixture.setRemoteAddresses(["192.168.1.20", "10.0.0.7"])
        Settings.remoteOn = true
        tryCompare(Telecomando, "attivo", true)
        open()
        compare(Telecomando.indirizzi.length, 3)
        compare(part("address:0").text, Telecomando.indirizzi[0])
        compare(part("address:1").text, Telecomando.indirizzi[1])
        compare(findChild(doc(), "address:2"), null)

        const qr = part("qrCode")
        compare(qr.width, 168)
        compare(qr.height, 168)
        compare(qr.sourceSize, Qt.size(168 * Screen.devicePixelRatio, 168 * Screen.devicePixelRatio))
        verify(!qr.smooth)
        verify(!qr.cache)
        tryCompare(qr, "status", Image.Ready)
        // Compared without printing: the link carries the PIN.
        verify(Telecomando.link.indexOf("http://192.168.1.20:") === 0)
        verify(fixture.readQr(qr) === Telecomando.link, "the QR code reads the sign-in link")

        click("address:1")
        compare(fixture.clipboardText(), Telecomando.indirizzi[1])
        tryVerify(() => toastText() === "Indirizzo copiato", 60000, toastText())
    }

    function test_phonesSignedIn() {
        Settings.remoteOn = true
        tryCompare(Telecomando, "attivo", true)
        open()
        compare(findChild(doc(), "phone:0"), null)

        const first = fixture.remoteSignIn(Telecomando.pin, "127.0.0.2", "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0)")
        compare(first.status, 200)
        tryVerify(() => findChild(doc(), "phone:0") !== null)
        verify(findChild(part("phone:0"), "disconnect").visible)
        verify(!part("disconnectAll").visible)
        verify(/^iPhone · \d{1,2}\/\d{1,2} \d\d:\d\d$/.test(findChild(part("phone:0"), "phoneText").text),
               findChild(part("phone:0"), "phoneText").text)

        const page = fixture.remoteOpenPage(first.cookie)
        tryCompare(Telecomando, "connessi", 1)
        compare(row("remoteRow").subtitle, "1 collegato")
        verify(Qt.colorEqual(findChild(part("phone:0"), "phoneDot").color, Tema.ok))

        const second = fixture.remoteSignIn(Telecomando.pin, "127.0.0.3", "Mozilla/5.0 (Linux; Android 14)")
        compare(second.status, 200)
        tryVerify(() => Telecomando.telefoni.length === 2)
        verify(part("disconnectAll").visible)
        fixture.remoteOpenPage(second.cookie)
        tryCompare(Telecomando, "connessi", 2)
        compare(row("remoteRow").subtitle, "2 collegati")

        // The page of the first phone closes: its row stays, with a dim dot.
        fixture.remoteClosePage(page)
        tryCompare(Telecomando, "connessi", 1)
        const rows = [part("phone:0"), part("phone:1")]
        const iphone = rows.find(r => findChild(r, "phoneText").text.indexOf("iPhone") === 0)
        verify(iphone)
        verify(Qt.colorEqual(findChild(iphone, "phoneDot").color, Tema.gDim))

        // "Scollega" signs that phone out.
        const button = findChild(iphone, "disconnect")
        Panels.reveal(testCase, doc(), button)
        mouseClick(button)
        tryCompare(Telecomando.telefoni, "length", 1)
        verify(findChild(part("phone:0"), "phoneText").text.indexOf("Android") === 0)
        verify(!part("disconnectAll").visible)
    }

    function test_phonesAllSignedOut() {
        Settings.remoteOn = true
        tryCompare(Telecomando, "attivo", true)
        for (const from of ["127.0.0.2", "127.0.0.3", "127.0.0.4"])
            compare(fixture.remoteSignIn(Telecomando.pin, from, "Mozilla/5.0 (Windows NT 10.0)").status, 200)
        open()
        tryCompare(Telecomando.telefoni, "length", 3)
        click("disconnectAll")
        tryCompare(Telecomando.telefoni, "length", 0)
        compare(findChild(doc(), "phone:0"), null)
        verify(!part("disconnectAll").visible)
    }

    // A new PIN changes the PIN, the QR picture and signs every phone out.
    function test_newAccess() {
        Settings.remoteOn = true
        tryCompare(Telecomando, "attivo", true)
        const cookie = fixture.remoteSignIn(Telecomando.pin, "127.0.0.5", "Mozilla/5.0 (iPad)").cookie
        fixture.remoteOpenPage(cookie)
        open()
        tryCompare(Telecomando, "connessi", 1)
        const oldPin = part("pin").text
        verify(oldPin === Telecomando.pin, "the PIN shown is the server's")
        const qr = part("qrCode")
        tryCompare(qr, "status", Image.Ready)
        const oldCode = fixture.readQr(qr)
        verify(oldCode === Telecomando.link, "the QR code reads the sign-in link")

        click("newPin")
        tryVerify(() => part("pin").text !== oldPin, 60000, "a new PIN is shown")
        verify(part("pin").text === Telecomando.pin, "the PIN shown is the server's")
        tryCompare(Telecomando.telefoni, "length", 0)
        tryCompare(Telecomando, "connessi", 0)
        tryCompare(qr, "status", Image.Ready)
        const newCode = fixture.readQr(qr)
        verify(newCode === Telecomando.link && newCode !== oldCode, "the QR code reads the new link")
        compare(row("remoteRow").subtitle, "nessun telefono collegato")
    }

    // Twenty wrong PINs from several addresses close the door to new phones until "Riattiva".
    function test_lockAfterWrongPins() {
        Settings.remoteOn = true
        tryCompare(Telecomando, "attivo", true)
        open()
        verify(!part("lockRow").visible)
        for (let i = 0; i < 20; ++i) {
            const from = "127.0.0." + (20 + Math.floor(i / 5))
            compare(fixture.remoteSignIn("000000", from, "Mozilla/5.0 (Android)").status, 401)
        }
        tryVerify(() => part("lockRow").visible)
        compare(part("lockText").text,
                "Troppi PIN sbagliati: nessun telefono nuovo può entrare. Quelli già entrati funzionano.")
        click("unlock")
        tryVerify(() => !part("lockRow").visible)
        compare(Telecomando.bloccato, false)
    }

    // The setting stays on while the server found no port: the error, and "Spegni".
    function test_everyPortTaken() {
        const first = fixture.takePorts(10)
        verify(first > 0)
        fixture.setRemotePort(first)
        open()
        click("remoteSwitch")
        compare(Settings.remoteOn, true)
        verify(Telecomando.errore !== "")
        compare(Telecomando.attivo, false)
        compare(row("remoteRow").title, "Spento")
        compare(row("remoteRow").subtitle, Telecomando.errore)
        compare(part("remoteSwitch").text, "Spegni")
        verify(!part("signIn").visible)
    }
}
