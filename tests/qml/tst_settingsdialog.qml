import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The settings dialog with the real store, live inputs and update service, on two test screens
// (CMakeLists.txt): what each choice stores, what a stored value shows, and that a value the
// dialog cannot offer is shown as the first entry and left alone.
Item {
    id: root

    width: 1440
    height: 900

    property var dialog: null
    // What the requests that hand over to another window found when they arrived.
    property var handover: []

    Component {
        id: dialogComponent
        SettingsDialog {}
    }

    Connections {
        target: UiState
        function onOpenTemplateEditor(id) {
            root.handover.push({ request: "template", id: id, opened: root.dialog.opened,
                                 dialogs: UiState.dialogs })
        }
        function onOpenImport() {
            root.handover.push({ request: "import", opened: root.dialog.opened,
                                 dialogs: UiState.dialogs })
        }
    }

    SignalSpy { id: screensSpy; target: Settings; signalName: "screensChanged" }

    PatientTestCase {
        id: test
        name: "SettingsDialog"
        when: windowShown

        // As in the program: a new language retranslates the window's documents.
        function initTestCase() {
            fixture.followLanguageInWindow(true)
        }

        // Back to the defaults through the setters, so everything that follows the store hears
        // of it, then an empty store.
        function init() {
            Settings.uiTheme = "scuro"
            Settings.language = "it"
            Settings.logoMode = "logo"
            Settings.textFadeMs = 300
            Settings.backgroundFadeMs = 900
            Settings.outputPublic = "auto"
            Settings.outputStage = "spenta"
            Settings.outputRegia = "spenta"
            Settings.stageTemplate = "palco"
            fixture.removeCameras()
            fixture.setCameraPermission("granted")
            Settings.activeInputs = []
            Aggiornamenti.controlla = true
            fixture.clearStore()
            root.handover = []
        }

        function cleanup() {
            if (root.dialog) {
                root.dialog.close()
                tryCompare(root.dialog, "visible", false)
                root.dialog.destroy()
                root.dialog = null
            }
            compare(UiState.dialogs, 0)
        }

        // A dialog made now reads the store as it is.
        function openDialog(section) {
            root.dialog = dialogComponent.createObject(root)
            if (section)
                root.dialog.section = section
            root.dialog.open()
            tryCompare(root.dialog, "opened", true)
            return root.dialog
        }

        function find(name) {
            const item = findChild(root.dialog.contentItem, name)
            verify(item, name)
            return item
        }

        function page(id) { return find("page-" + id) }

        function texts(item) {
            let found = []
            if (item.text !== undefined && item.visible && typeof item.text === "string")
                found.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(texts(item.children[i]))
            return found
        }

        // Picks entry i from the box's own list, as the operator does.
        function choose(box, i) {
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const row = box.popup.contentItem.itemAtIndex(i)
            verify(row, "entry " + i)
            mouseClick(row)
            tryCompare(box.popup, "visible", false)
        }

        function boxTexts(box) {
            return Array.from({ length: box.count }, (_, i) => box.textAt(i))
        }

        function sectionEntry(id) { return find("section-" + id) }

        // ---- Frame

        function test_frameSectionsAndClosing() {
            const before = UiState.dialogs
            screensSpy.clear()
            openDialog()
            compare(UiState.dialogs, before + 1)
            verify(screensSpy.count >= 1, "the screens are looked at again on opening")
            // Opens on the outputs; every section exists, one is visible.
            for (const id of ["uscite", "sorgenti", "diretta", "libreria", "interfaccia", "info"])
                compare(page(id).visible, id === "uscite", id)
            verify(Qt.colorEqual(sectionEntry("uscite").color, Tema.hi))
            compare(sectionEntry("diretta").title, "Diretta")
            compare(find("sectionScroll").contentWidth, find("sectionScroll").availableWidth)

            mouseClick(sectionEntry("diretta"))
            compare(root.dialog.section, "diretta")
            verify(page("diretta").visible && !page("uscite").visible)
            verify(Qt.colorEqual(sectionEntry("diretta").color, Tema.hi))
            mouseMove(sectionEntry("libreria"))
            tryVerify(() => Qt.colorEqual(sectionEntry("libreria").color, Qt.darker(Tema.hi, 1.2)))

            // The dimmed window does not close it; Escape does.
            mouseClick(root, 10, 10)
            verify(root.dialog.opened)
            keyClick(Qt.Key_Escape)
            tryCompare(root.dialog, "visible", false)
            compare(UiState.dialogs, before)

            // Reopened on the section chosen last; "Chiudi" closes it.
            root.dialog.open()
            tryCompare(root.dialog, "opened", true)
            compare(UiState.dialogs, before + 1)
            verify(page("diretta").visible)
            mouseClick(find("closeButton"))
            tryCompare(root.dialog, "visible", false)
            compare(UiState.dialogs, before)
        }

        // ---- Outputs and screens

        function test_screenLabel_data() {
            const screen = (name, x, w, h, ratio, doppio, principale) => ({
                nome: name, posizione: x + ",0", doppio: doppio, larghezza: w, altezza: h,
                hz: 60, proporzioni: ratio, principale: principale })
            return [
                { tag: "primary", s: screen("Monitor", 0, 2560, 1440, "16:9", false, true),
                  label: "Monitor · 2560×1440 · 60 Hz · 16:9 · principale" },
                { tag: "second of the same name", s: screen("Monitor", 2560, 1920, 1080, "16:9", true, false),
                  label: "Monitor (2560,0) · 1920×1080 · 60 Hz · 16:9" },
                { tag: "shared name at the left", s: screen("Monitor", -1920, 1920, 1080, "16:9", true, false),
                  label: "Monitor (-1920,0) · 1920×1080 · 60 Hz · 16:9" },
                { tag: "unique name keeps no position", s: screen("LED", 1920, 1366, 768, "683:384", false, false),
                  label: "LED · 1366×768 · 60 Hz · 683:384" },
                { tag: "5:4", s: screen("Vecchio", 0, 1280, 1024, "5:4", false, false),
                  label: "Vecchio · 1280×1024 · 60 Hz · 5:4" },
                { tag: "8:5", s: screen("Proiettore", 0, 1920, 1200, "8:5", false, true),
                  label: "Proiettore · 1920×1200 · 60 Hz · 8:5 · principale" }
            ]
        }

        function test_screenLabel(row) {
            root.dialog = dialogComponent.createObject(root)
            compare(root.dialog.screenLabel(row.s), row.label)
        }

        function test_screenRowsAndTheRatioNote() {
            openDialog()
            const screens = Settings.screens
            compare(screens.length, 2)
            const rows = find("screenRows")
            compare(rows.count, 2)
            for (let i = 0; i < 2; ++i) {
                compare(rows.itemAt(i).label, root.dialog.screenLabel(screens[i]))
                // 1366×768 is near enough to 16:9; 1920×1200 is not.
                compare(rows.itemAt(i).noteShown, screens[i].proporzioni === "8:5", screens[i].nome)
            }
            compare(rows.itemAt(0).label, "DP-1 · 1366×768 · " + screens[0].hz + " Hz · 683:384 · principale")
            verify(texts(page("uscite")).indexOf("non 16:9: i template avranno bande ai lati o sopra") >= 0)
        }

        function test_outputChoices_data() {
            return [
                { tag: "Pubblico", setting: "outputPublic", first: "auto",
                  firstText: "Automatico: secondo schermo se c'è, altrimenti finestra" },
                { tag: "Palco", setting: "outputStage", first: "spenta", firstText: "Spenta" },
                { tag: "Regia", setting: "outputRegia", first: "spenta", firstText: "Spenta" }
            ]
        }

        function test_outputChoices(row) {
            openDialog()
            const box = find("output-" + row.setting)
            const screens = Settings.screens
            compare(boxTexts(box), [row.firstText, "Finestra (per provare)"]
                    .concat(screens.map(s => root.dialog.screenLabel(s))))
            compare(box.currentIndex, 0)

            choose(box, 1)
            compare(Settings[row.setting], "finestra")
            compare(box.currentIndex, 1)
            choose(box, 3)
            compare(Settings[row.setting], screens[1].id)
            compare(box.currentIndex, 3)
            choose(box, 0)
            compare(Settings[row.setting], row.first)
            compare(box.currentIndex, 0)

            // A value set elsewhere shows at once.
            Settings[row.setting] = screens[0].id
            compare(box.currentIndex, 2)
        }

        function test_outputStoredChoiceNotOffered_data() {
            return [
                { tag: "unknown screen", setting: "outputStage", stored: "HDMI-9" },
                { tag: "audience off", setting: "outputPublic", stored: "spenta" },
                { tag: "empty", setting: "outputRegia", stored: "" }
            ]
        }

        function test_outputStoredChoiceNotOffered(row) {
            Settings[row.setting] = row.stored
            openDialog()
            const box = find("output-" + row.setting)
            compare(box.currentIndex, 0)
            // Looking again at the screens rewrites nothing either.
            Settings.refreshScreens()
            compare(box.currentIndex, 0)
            compare(Settings[row.setting], row.stored)
            compare(fixture.storedRaw("uscite/" + { outputPublic: "pubblico", outputStage: "palco",
                                                    outputRegia: "regia" }[row.setting]), row.stored)
        }

        function test_movedMonitorStaysChosen() {
            // The same screen stored at another position: still this screen; choosing it again
            // stores where it is now.
            const screen = Settings.screens[1]
            const parts = screen.id.split("|")
            parts[4] = "100,100," + screen.larghezza + "," + screen.altezza
            const moved = parts.join("|")
            verify(moved !== screen.id)
            Settings.outputRegia = moved
            openDialog()
            const box = find("output-outputRegia")
            compare(box.currentIndex, 3)
            compare(Settings.outputRegia, moved)
            choose(box, 3)
            compare(Settings.outputRegia, screen.id)
        }

        function stageTemplateIds() {
            return Show.templates.filter(t => t.uso === "palco").map(t => t.id)
        }

        function test_stageTemplateChoice() {
            const stage = stageTemplateIds()
            verify(stage.length >= 1, JSON.stringify(Show.templates))
            const slideTemplate = Show.templates.filter(t => t.uso !== "palco")[0]
            openDialog()
            const box = find("stageTemplate")
            compare(boxTexts(box), Show.templates.filter(t => t.uso === "palco").map(t => t.nome))
            compare(box.currentIndex, stage.indexOf("palco"))

            // The current template is offered even when it is not a stage template.
            Settings.stageTemplate = slideTemplate.id
            const offered = Show.templates.filter(t => t.uso === "palco" || t.id === slideTemplate.id)
            compare(boxTexts(box), offered.map(t => t.nome))
            compare(box.currentIndex, offered.findIndex(t => t.id === slideTemplate.id))
            choose(box, offered.findIndex(t => t.id === stage[0]))
            compare(Settings.stageTemplate, stage[0])
        }

        function test_stageTemplateThatIsGone() {
            const first = stageTemplateIds()[0]
            Settings.stageTemplate = "nessuno"
            openDialog()
            const box = find("stageTemplate")
            compare(box.currentIndex, 0)
            compare(box.currentText, Show.templates.find(t => t.id === first).nome)
            compare(Settings.stageTemplate, "nessuno")

            // "Modifica…" closes first, then opens the template on view.
            mouseClick(find("editStageTemplate"))
            compare(root.handover.length, 1)
            compare(root.handover[0].id, first)
            compare(root.handover[0].opened, false)
            compare(root.handover[0].dialogs, 0)
            tryCompare(root.dialog, "visible", false)
            compare(Settings.stageTemplate, "nessuno")
        }

        // ---- Video sources

        function cameraRow(id) { return find("camera-" + id) }
        function badgeOf(id) {
            const row = cameraRow(id)
            return row.badge.visible ? row.badge.children[0].text : ""
        }
        function goneTexts() {
            const rows = find("goneRows")
            return Array.from({ length: rows.count }, (_, i) => rows.itemAt(i).text)
        }
        function addCameras(ids) {
            for (const id of ids)
                fixture.addCamera(id, "Camera " + id)
        }

        function test_sourcesWithoutCameras() {
            openDialog("sorgenti")
            verify(find("noSources").visible)
            const shown = texts(page("sorgenti"))
            verify(shown[1].startsWith("Telecamere e schede di acquisizione"), shown[1])
            verify(shown[2].startsWith("Al massimo 4 ingressi"), shown[2])
            verify(!find("permissionRow").visible)
            compare(find("cameraRows").count, 0)
        }

        function test_sourcesNumberInTheOrderChosen() {
            addCameras(["A", "B", "C", "D", "E"])
            fixture.addDefaultCamera("F", "Interna")
            openDialog("sorgenti")
            verify(!find("noSources").visible)
            compare(cameraRow("F").box.text, "Interna · predefinita")
            compare(cameraRow("A").box.text, "Camera A")

            for (const id of ["A", "B", "C"])
                mouseClick(cameraRow(id).box)
            compare(Settings.activeInputs, ["A", "B", "C"])
            compare([badgeOf("A"), badgeOf("B"), badgeOf("C"), badgeOf("D")],
                    ["Ingresso 1", "Ingresso 2", "Ingresso 3", ""])

            mouseClick(cameraRow("A").box)
            compare(Settings.activeInputs, ["B", "C"])
            verify(!cameraRow("A").box.checked)
            compare([badgeOf("A"), badgeOf("B"), badgeOf("C")], ["", "Ingresso 1", "Ingresso 2"])

            // Four chosen: the others wait.
            mouseClick(cameraRow("D").box)
            mouseClick(cameraRow("E").box)
            compare(Settings.activeInputs, ["B", "C", "D", "E"])
            verify(!cameraRow("A").box.enabled && !cameraRow("F").box.enabled)
            verify(cameraRow("B").box.enabled)
            mouseClick(cameraRow("A").box)
            compare(Settings.activeInputs, ["B", "C", "D", "E"])
            mouseClick(cameraRow("C").box)
            compare(Settings.activeInputs, ["B", "D", "E"])
            verify(cameraRow("A").box.enabled && cameraRow("F").box.enabled)
        }

        function test_sourcesAbsentInput() {
            addCameras(["B"])
            Settings.activeInputs = ["sparita", "B"]
            openDialog("sorgenti")
            compare(badgeOf("B"), "Ingresso 2")
            compare(goneTexts(), ["Ingresso 1: telecamera non collegata"])
            mouseClick(findChild(find("goneRows").itemAt(0), "dropInput"))
            compare(Settings.activeInputs, ["B"])
            compare(badgeOf("B"), "Ingresso 1")
            compare(goneTexts(), [])
        }

        function test_sourcesTooManyStored() {
            // Stored by hand or by another version: eight ids, one of them twice.
            fixture.storeRaw("sorgenti/attive", ["x1", "A", "x2", "B", "x1", "E", "C", "D"])
            addCameras(["A", "B", "C", "D", "E"])
            openDialog("sorgenti")
            compare([badgeOf("A"), badgeOf("B"), badgeOf("E"), badgeOf("C"), badgeOf("D")],
                    ["Ingresso 2", "Ingresso 4", "", "", ""])
            verify(!cameraRow("C").box.enabled && !cameraRow("D").box.enabled)
            compare(goneTexts(), ["Ingresso 1: telecamera non collegata",
                                  "Ingresso 3: telecamera non collegata"])
            compare(fixture.storedRaw("sorgenti/attive").length, 8)

            // "Togli" filters the whole list, not only the live part.
            mouseClick(findChild(find("goneRows").itemAt(0), "dropInput"))
            compare(Settings.activeInputs, ["A", "x2", "B", "E", "C", "D"])
            compare([badgeOf("A"), badgeOf("B"), badgeOf("E")], ["Ingresso 1", "Ingresso 3", "Ingresso 4"])
            compare(goneTexts(), ["Ingresso 2: telecamera non collegata"])

            // Unticking cuts to the four live ones, then removes the camera.
            mouseClick(cameraRow("A").box)
            compare(Settings.activeInputs, ["x2", "B", "E"])
            verify(cameraRow("C").box.enabled && cameraRow("D").box.enabled)
        }

        function test_sourcesStoredAsOneText() {
            fixture.storeRaw("sorgenti/attive", "B")
            addCameras(["A", "B"])
            openDialog("sorgenti")
            compare(badgeOf("B"), "Ingresso 1")
            compare(badgeOf("A"), "")
            mouseClick(cameraRow("A").box)
            compare(Settings.activeInputs, ["B", "A"])
        }

        function test_sourcesStates() {
            addCameras(["A"])
            openDialog("sorgenti")
            mouseClick(cameraRow("A").box)
            const state = cameraRow("A").stateText
            tryCompare(state, "text", "si accende…")
            verify(Qt.colorEqual(state.color, Tema.mut))
            verify(fixture.sendCameraFrame("A", "red"))
            tryCompare(state, "text", "64×36 · 30 fps")
            verify(fixture.failCamera("A", "dispositivo occupato"))
            tryCompare(state, "text", "errore: dispositivo occupato")
            verify(Qt.colorEqual(state.color, Tema.warn))
        }

        function test_sourcesPermission_data() {
            return [
                { tag: "refused", status: "denied", row: true },
                { tag: "still asked", status: "undetermined", row: false }
            ]
        }

        function test_sourcesPermission(row) {
            // Asked before any camera opens.
            addCameras(["A"])
            fixture.setCameraPermission(row.status)
            Settings.activeInputs = ["A"]
            openDialog("sorgenti")
            const state = cameraRow("A").stateText
            tryCompare(state, "text", "manca il permesso")
            verify(Qt.colorEqual(state.color, Tema.warn))
            compare(find("permissionRow").visible, row.row)
            fixture.setCameraPermission("granted")
            tryCompare(state, "text", "si accende…")
            verify(!find("permissionRow").visible)
        }

        // ---- Live

        function slider(setting) { return find("slider-" + setting) }
        function valueText(setting) { return find("value-" + setting).text }

        function test_fadeSlidersWriteOnlyTheirMoves_data() {
            return [
                { tag: "text", setting: "textFadeMs", key: "diretta/dissolvenzaTesto", end: 1500 },
                { tag: "background", setting: "backgroundFadeMs", key: "diretta/dissolvenzaSfondo", end: 3000 }
            ]
        }

        function test_fadeSlidersWriteOnlyTheirMoves(row) {
            openDialog("diretta")
            const s = slider(row.setting)
            mouseClick(s, s.width - 2, s.height / 2)
            compare(Settings[row.setting], row.end)
            compare(valueText(row.setting), row.end + " ms")
            mouseClick(s, 2, s.height / 2)
            compare(Settings[row.setting], 0)
            compare(valueText(row.setting), "0 ms")
            // The keys move by the step.
            s.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(Settings[row.setting], s.stepSize)
            // A change elsewhere moves the handle and writes nothing back.
            Settings[row.setting] = 450
            compare(s.value, 450)
            compare(valueText(row.setting), "450 ms")
            compare(fixture.storedRaw(row.key), 450)
        }

        function test_storedFadeOutsideTheSlider_data() {
            return [
                { tag: "above the slider", key: "diretta/dissolvenzaTesto", setting: "textFadeMs",
                  stored: 2000, position: 1, text: "1500 ms" },
                { tag: "word", key: "diretta/dissolvenzaTesto", setting: "textFadeMs",
                  stored: "abc", position: 0.2, text: "300 ms" },
                { tag: "negative", key: "diretta/dissolvenzaTesto", setting: "textFadeMs",
                  stored: "-50", position: 0, text: "0 ms" },
                { tag: "background word", key: "diretta/dissolvenzaSfondo", setting: "backgroundFadeMs",
                  stored: "lento", position: 0.3, text: "900 ms" }
            ]
        }

        function test_storedFadeOutsideTheSlider(row) {
            fixture.storeRaw(row.key, row.stored)
            openDialog("diretta")
            const s = slider(row.setting)
            fuzzyCompare(s.position, row.position, 0.001)
            compare(valueText(row.setting), row.text)
            compare(fixture.storedRaw(row.key), row.stored)
            // Moved by the operator: stored as whole milliseconds.
            mouseClick(s, s.width / 2, s.height / 2)
            const ms = Settings[row.setting]
            compare(fixture.storedRaw(row.key), ms)
            compare(Math.round(ms), ms)
            compare(valueText(row.setting), Math.round(s.value) + " ms")
        }

        function test_logoKey() {
            fixture.storeRaw("diretta/tastoLogo", "rosso")
            openDialog("diretta")
            const box = find("logoMode")
            compare(boxTexts(box), ["Mostra il logo dell'evento", "Solo nero"])
            compare(box.currentIndex, 0)
            compare(Settings.logoMode, "rosso")
            choose(box, 1)
            compare(Settings.logoMode, "nero")
            choose(box, 0)
            compare(Settings.logoMode, "logo")
        }

        // ---- Library

        function test_librarySection() {
            openDialog("libreria")
            const path = find("libraryPath")
            compare(path.text, Settings.libraryDir)
            compare(path.wrapMode, Text.WrapAnywhere)
            compare(path.font.family, Tema.mono)
            compare(Settings.librarySync,
                    fixture.hasEnvironment("BREVANO_TEST_SYNCED_LIBRARY") ? "OneDrive" : "")
            const warning = find("syncWarning")
            compare(warning.visible, Settings.librarySync !== "")
            if (warning.visible) {
                compare(warning.text, UiState.librarySyncText())
                verify(Qt.colorEqual(warning.color, Tema.warn))
            }
            compare(find("revealLibrary").text, "Mostra nel gestore dei file")
            // Words of this system only: no other system's folders, tools or models.
            for (const name of ["libraryFilesNote", "inputsAdvice", "syncWarning"]) {
                const text = find(name).text
                verify(!/Mac|iCloud|Finder|Esplora|OneDrive:/.test(text), name + ": " + text)
            }
            verify(find("libraryFilesNote").text.indexOf("cartella sincronizzata") >= 0)
            verify(texts(page("libreria")).indexOf(Show.backgroundInfo) >= 0)

            // The import dialog comes after this one has left.
            mouseClick(find("addBackgrounds"))
            compare(root.handover.length, 1)
            compare(root.handover[0].request, "import")
            compare(root.handover[0].opened, false)
            compare(root.handover[0].dialogs, 0)
        }

        // ---- Interface

        function card(value) { return find("theme-" + value) }

        function test_themeCards() {
            openDialog("interfaccia")
            verify(card("scuro").on && !card("chiaro").on)
            mouseClick(card("chiaro"))
            compare(Settings.uiTheme, "chiaro")
            verify(!Tema.dark)
            compare(card("chiaro").border.width, 2)
            verify(Qt.colorEqual(card("chiaro").border.color, Tema.sel))
            compare(card("scuro").border.width, 1)
            verify(Qt.colorEqual(findChild(card("chiaro"), "mark").color, Tema.sel))
            mouseClick(card("sistema"))
            compare(Settings.uiTheme, "sistema")
            mouseClick(card("scuro"))
            compare(Settings.uiTheme, "scuro")
            verify(Tema.dark)
        }

        function test_themeNotOffered() {
            fixture.storeRaw("interfaccia/tema", "blu")
            Settings.uiThemeChanged()
            openDialog("interfaccia")
            verify(!card("scuro").on && !card("chiaro").on && !card("sistema").on)
            verify(Tema.dark)
            compare(fixture.storedRaw("interfaccia/tema"), "blu")
        }

        function test_languageChangesTheDialogAtOnce() {
            openDialog("interfaccia")
            const box = find("language")
            const names = ["Italiano", "English", "Español", "Português", "Deutsch", "Français"]
            compare(boxTexts(box), names)
            compare(box.currentIndex, 0)
            choose(box, 1)
            compare(Settings.language, "en")
            compare(box.currentIndex, 1)
            tryVerify(() => sectionEntry("uscite").title !== "Uscite e schermi")
            compare(sectionEntry("uscite").title, "Outputs and screens")
            verify(texts(page("interfaccia")).indexOf("Interface language") >= 0)
            compare(boxTexts(box), names)
            choose(box, 0)
            compare(Settings.language, "it")
            tryCompare(sectionEntry("uscite"), "title", "Uscite e schermi")
        }

        function test_languageNotOffered() {
            fixture.storeRaw("interfaccia/lingua", "xx")
            openDialog("interfaccia")
            compare(find("language").currentText, "Italiano")
            compare(fixture.storedRaw("interfaccia/lingua"), "xx")
        }

        // ---- Information

        function test_informationAndTheUpdateCheck() {
            openDialog("info")
            const shown = texts(page("info"))
            verify(shown.indexOf("Versione 1.0.7") >= 0, shown)
            verify(shown.indexOf("Bibbia inclusa: " + Show.bibleName + " (pubblico dominio)") >= 0, shown)
            verify(shown.indexOf(Show.backgroundInfo) >= 0, shown)
            const note = find("updateText")
            const check = find("checkUpdates")
            compare(note.text, "")

            // No answer.
            fixture.setFeed("", true)
            mouseClick(check)
            compare(note.text, "Controllo…")
            verify(!check.enabled)
            fixture.releaseFeed()
            tryCompare(note, "text", "Nessuna risposta dal sito.")
            verify(check.enabled && check.visible)
            verify(!find("downloadUpdate").visible)

            // A newer version.
            fixture.setFeed("9.9.9", false)
            mouseClick(check)
            tryCompare(note, "text", "È disponibile Brevano 9.9.9.")
            verify(find("downloadUpdate").visible)
            verify(!check.visible)
        }

        function test_automaticCheckBox() {
            openDialog("info")
            const box = find("autoCheck")
            verify(box.checked)
            mouseClick(box)
            compare(Aggiornamenti.controlla, false)
            verify(!box.checked)
            Aggiornamenti.controlla = true
            verify(box.checked)
        }

        // ---- The store

        function test_badValuesShowTheFirstEntryAndStayStored() {
            const bad = {
                "uscite/pubblico": "HDMI-9", "uscite/palco": 7, "uscite/regia": "",
                "uscite/templatePalco": "nessuno", "diretta/dissolvenzaTesto": "abc",
                "diretta/dissolvenzaSfondo": "-50", "diretta/tastoLogo": "rosso",
                "interfaccia/tema": "blu", "interfaccia/lingua": "xx",
                "sorgenti/attive": "una sola"
            }
            for (const key in bad)
                fixture.storeRaw(key, bad[key])
            // A new camera list makes the live inputs read the stored list again.
            fixture.addCamera("Z", "Camera Z")
            openDialog()
            for (const id of ["uscite", "sorgenti", "diretta", "libreria", "interfaccia", "info"]) {
                mouseClick(sectionEntry(id))
                verify(page(id).visible, id)
            }
            for (const name of ["output-outputPublic", "output-outputStage", "output-outputRegia",
                                "stageTemplate", "logoMode", "language"])
                compare(find(name).currentIndex, 0, name)
            compare(valueText("textFadeMs"), "300 ms")
            compare(slider("backgroundFadeMs").position, 0)
            verify(!card("scuro").on && !card("chiaro").on && !card("sistema").on)
            compare(goneTexts(), ["Ingresso 1: telecamera non collegata"])
            for (const key in bad)
                compare(fixture.storedRaw(key), bad[key], key)
        }

        function test_everyChoiceIsStoredAndReadBack() {
            addCameras(["A", "B"])
            openDialog()
            const screens = Settings.screens
            choose(find("output-outputPublic"), 3)
            choose(find("output-outputStage"), 1)
            choose(find("output-outputRegia"), 2)
            const stageBox = find("stageTemplate")
            choose(stageBox, stageBox.count - 1)
            const stage = Settings.stageTemplate
            mouseClick(sectionEntry("sorgenti"))
            mouseClick(cameraRow("B").box)
            mouseClick(cameraRow("A").box)
            mouseClick(sectionEntry("diretta"))
            mouseClick(slider("textFadeMs"), slider("textFadeMs").width - 2, 5)
            mouseClick(slider("backgroundFadeMs"), 2, 5)
            choose(find("logoMode"), 1)
            mouseClick(sectionEntry("interfaccia"))
            mouseClick(card("sistema"))
            choose(find("language"), 5)
            // The section list is made anew in French: its entries take their places at the
            // next layout, before the operator can reach them.
            tryVerify(() => sectionEntry("info").title === "Informations"
                      && sectionEntry("info").y > sectionEntry("interfaccia").y)
            mouseClick(sectionEntry("info"))
            mouseClick(find("autoCheck"))

            const expected = {
                outputPublic: screens[1].id, outputStage: "finestra", outputRegia: screens[0].id,
                stageTemplate: stage, activeInputs: ["B", "A"], textFadeMs: 1500,
                backgroundFadeMs: 0, logoMode: "nero", uiTheme: "sistema", language: "fr",
                controlla: false
            }
            compare(fixture.readBack(), expected)

            // A new dialog shows the same.
            root.dialog.close()
            tryCompare(root.dialog, "visible", false)
            root.dialog.destroy()
            openDialog()
            compare(find("output-outputPublic").currentIndex, 3)
            compare(find("output-outputStage").currentIndex, 1)
            compare(find("output-outputRegia").currentIndex, 2)
            compare(find("stageTemplate").currentIndex, find("stageTemplate").count - 1)
            mouseClick(sectionEntry("sorgenti"))
            // In French now: "Entrée 1", "Entrée 2".
            compare([badgeOf("B"), badgeOf("A")], ["Entrée 1", "Entrée 2"])
            compare(valueText("textFadeMs"), "1500 ms")
            compare(valueText("backgroundFadeMs"), "0 ms")
            compare(find("logoMode").currentIndex, 1)
            verify(card("sistema").on)
            compare(find("language").currentIndex, 5)
            verify(!find("autoCheck").checked)
            Settings.language = "it"
        }
    }
}
