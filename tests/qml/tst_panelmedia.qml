import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella
import "panels.js" as Panels

// The media panel in the director window's side panel, with the real core on the test library:
// "a.png", "b.jpg", "clip.mp4" and the page folder "Sermone-a1B2" of three pictures in its media
// folder, and two linked files outside it, "lontano.png" and "sparito.png", whose file is gone and
// which a slide of block L1 ("Benvenuti") uses.
PatientTestCase {
    id: testCase
    name: "PanelMedia"
    when: windowShown

    property var window: null
    property string outside: ""
    property string lontano: ""
    property string sparito: ""

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: messages; target: Show; signalName: "message" }
    SignalSpy { id: imported; target: Show; signalName: "mediaImported" }
    SignalSpy { id: relinked; target: Show; signalName: "relinkFinished" }
    SignalSpy { id: collected; target: Show; signalName: "collectFinished" }

    function doc() {
        const body = findChild(findChild(window, "sidePanel"), "panelBody")
        return body ? body.item : null
    }

    function part(name) {
        const found = findChild(doc(), name)
        verify(found, name)
        return found
    }

    function menu(name) {
        const data = doc().data
        for (let i = 0; i < data.length; ++i) {
            if (data[i].objectName === name)
                return data[i]
        }
        return null
    }

    function entry(m, name) {
        for (let i = 0; i < m.count; ++i) {
            const e = m.itemAt(i)
            if (e && (e.objectName === name || (e.subMenu && e.subMenu.objectName === name)))
                return e
        }
        return null
    }

    function open() {
        UiState.panel = "media"
        const panel = findChild(window, "sidePanel")
        tryVerify(() => doc() !== null, 60000)
        waitForRest(panel)
        return doc()
    }

    function close() {
        UiState.panel = ""
        tryVerify(() => doc() === null, 60000)
    }

    // The tile of a row, scrolled into view.
    function tile(percorso) {
        const grid = part("grid")
        const index = doc().shown.findIndex(r => r.percorso === percorso)
        verify(index >= 0, percorso)
        grid.positionViewAtIndex(index, GridView.Contain)
        tryVerify(() => findChild(grid, "tile_" + percorso) !== null, 60000, percorso)
        const found = findChild(grid, "tile_" + percorso)
        waitForItemPolished(found)
        return found
    }

    function tileNames() {
        const grid = part("grid")
        const names = []
        for (let i = 0; i < grid.count; ++i) {
            grid.positionViewAtIndex(i, GridView.Contain)
            wait(0)
            names.push(findChild(grid.itemAtIndex(i), "name").text)
        }
        return names
    }

    // Opens a folder chooser as its entry does, chooses the folder and accepts it.
    function chooseFolder(dialog, folder) {
        dialog.open()
        tryCompare(dialog, "visible", true)
        dialog.selectedFolder = folder
        dialog.accepted()
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function press(item, dx, dy) {
        const start = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        mousePress(window.contentItem, start.x, start.y)
        for (let i = 1; i <= 4; ++i)
            mouseMove(window.contentItem, start.x + dx * i / 4, start.y + dy * i / 4)
        return Qt.point(start.x + dx, start.y + dy)
    }

    function initTestCase() {
        fixture.makeFolder("media")
        fixture.writePicture("media/a.png", 64, 36)
        fixture.writePicture("media/b.jpg", 48, 36)
        fixture.writeVideo("media/clip.mp4")
        fixture.makeFolder("media/Sermone-a1B2")
        for (const page of ["pagina-001.png", "pagina-002.png", "pagina-003.png"])
            fixture.writePicture("media/Sermone-a1B2/" + page, 32, 18)
        outside = fixture.outsideFolder()
        sparito = outside + "/sparito.png"
        lontano = outside + "/lontano.png"
        fixture.linkFile(fixture.writePicture(sparito, 40, 30))
        fixture.linkFile(fixture.writePicture(lontano, 40, 30))
        verify(fixture.removeFile(sparito))

        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    // The slide that uses the gone file is made anew for every test; the cleanup's undo takes it
    // away with the test's own steps.
    function init() {
        Show.selectScaletta(0)
        fixture.addFreeSlide(0, "L1", "sp", "immagine", "", sparito)
        Show.selectItem("L1")
        open()
        messages.clear()
        imported.clear()
        relinked.clear()
        collected.clear()
    }

    function cleanup() {
        for (const name of ["toolsMenu", "tileMenu"]) {
            const m = doc() ? menu(name) : null
            if (m && m.opened)
                m.close()
        }
        close()
        fixture.answerLinkedFiles()
        UiState.dragPayload = null
        tryVerify(() => !Show.importingMedia && !Show.relinking && !Show.collecting, 10000)
        while (Show.canUndo)
            Show.undo()
        Panels.closeSheets(testCase, window)
        tryCompare(UiState, "dialogs", 0)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // A linked picture on a disk that does not answer shows as missing, and the window goes on
    // answering; once the disk answers, the rows are read again and the mark goes.
    function test_diskThatDoesNotAnswer() {
        verify(fixture.holdLinkedFiles("disco-fermo"))
        doc().refresh()
        tryVerify(() => findChild(tile(lontano), "linkIcon").name === "avviso", 60000)
        let ticks = 0
        const tick = Qt.createQmlObject("import QtQuick; Timer { interval: 20; repeat: true }",
                                        testCase)
        tick.triggered.connect(() => ++ticks)
        tick.start()
        tryVerify(() => ticks >= 5, 60000)
        tick.destroy()
        compare(findChild(tile(lontano), "linkIcon").name, "avviso")

        fixture.releasePicture("disco-fermo")
        tryVerify(() => findChild(tile(lontano), "linkIcon").name === "collegato", 60000)
        compare(findChild(tile(sparito), "linkIcon").name, "avviso")
    }

    function test_kinds_data() {
        return [
            { tag: "all", button: "kind_tutti", kind: "",
              names: () => Show.mediaFiles().map(r => r.nome) },
            { tag: "pictures", button: "kind_immagine", kind: "immagine",
              names: () => Show.mediaFiles().filter(r => r.tipo === "immagine").map(r => r.nome) },
            { tag: "videos", button: "kind_video", kind: "video", names: () => ["clip"] },
            { tag: "presentations", button: "kind_presentazione", kind: "presentazione",
              names: () => ["Sermone"] }
        ]
    }

    function test_kinds(data) {
        mouseClick(part(data.button))
        compare(doc().kind, data.kind)
        verify(part(data.button).on)
        const expected = data.names()
        tryCompare(part("grid"), "count", expected.length)
        compare(tileNames(), expected)
        compare(part("emptyText").visible, false)
        if (data.kind === "")
            compare(expected.length, 6)
        if (data.kind === "immagine")
            compare(expected.length, 4)
    }

    function test_emptyKindAndReopening() {
        verify(Show.deleteMedia("media/clip.mp4"))
        tryVerify(() => doc().files.length === 5, 60000)
        mouseClick(part("kind_video"))
        tryCompare(part("grid"), "count", 0)
        verify(part("emptyText").visible)
        compare(part("emptyText").text,
                "Nessun file. Usa «Aggiungi file…» o trascina i file nella scaletta.")
        mouseClick(part("kind_presentazione"))
        compare(part("emptyText").visible, false)

        // Reopened, the panel starts on every kind again.
        close()
        fixture.writeVideo("media/clip.mp4")
        open()
        compare(doc().kind, "")
        verify(part("kind_tutti").on)
        compare(doc().shown.length, 6)
    }

    function test_badges() {
        // A probe that answers late shows the file as missing first; the answer re-reads the rows.
        tryVerify(() => findChild(tile(lontano), "linkIcon").name === "collegato", 60000)
        const far = tile(lontano)
        verify(findChild(far, "linkBadge").visible)
        verify(Qt.colorEqual(findChild(far, "name").color, Tema.gInk))
        compare(findChild(far, "kindBadge").visible, false)

        const gone = tile(sparito)
        const badge = findChild(gone, "linkBadge")
        verify(badge.visible)
        verify(Qt.colorEqual(badge.color, Tema.warn))
        compare(findChild(gone, "linkIcon").name, "avviso")
        verify(Qt.colorEqual(findChild(gone, "name").color, Tema.warn))
        verify(findChild(gone, "kindIcon").visible)
        compare(findChild(gone, "kindIcon").name, "immagine")
        compare(findChild(gone, "picture").visible, false)

        const picture = tile("media/a.png")
        compare(findChild(picture, "linkBadge").visible, false)
        compare(findChild(picture, "kindBadge").visible, false)
        tryCompare(findChild(picture, "picture"), "status", Image.Ready)
        compare(findChild(picture, "picture").sourceSize.width, 360)

        const talk = tile("media/Sermone-a1B2")
        compare(findChild(talk, "linkBadge").visible, false)
        verify(findChild(talk, "kindBadge").visible)
        verify(findChild(talk, "pages").visible)
        compare(findChild(talk, "pages").text, "3")

        const video = tile("media/clip.mp4")
        verify(findChild(video, "kindBadge").visible)
        compare(findChild(video, "pages").visible, false)
    }

    // The poster comes later: the video icon until then, the picture once a reload brings it.
    function test_videoPosterAppears() {
        const row = { "tipo": "video", "nome": "clip", "percorso": "media/clip.mp4", "miniatura": "" }
        doc().files = [row]
        const before = tile("media/clip.mp4")
        verify(findChild(before, "kindIcon").visible)
        compare(findChild(before, "kindIcon").name, "video")
        compare(findChild(before, "picture").visible, false)

        const poster = fixture.writePicture("locandina.jpg", 64, 36)
        doc().files = [Object.assign({}, row, { "miniatura": poster })]
        const after = tile("media/clip.mp4")
        verify(findChild(after, "picture").visible)
        compare(findChild(after, "kindIcon").visible, false)
        tryCompare(findChild(after, "picture"), "status", Image.Ready)
        verify(findChild(after, "kindBadge").visible)
    }

    function test_tileMenus() {
        const m = menu("tileMenu")
        mouseClick(findChild(tile(sparito), "tileArea"), 20, 20, Qt.RightButton)
        tryCompare(m, "opened", true)
        compare(entry(m, "reveal").text, "Mostra nel gestore dei file")
        compare(entry(m, "reveal").enabled, false)
        verify(entry(m, "findThis").visible)
        verify(entry(m, "findThis").height > 0)
        compare(entry(m, "findThis").text, "Trova i file mancanti…")
        compare(entry(m, "removeMenu").subMenu.title, "Togli dalla libreria")
        m.close()
        tryCompare(m, "opened", false)

        const before = Show.items.get(Show.currentIndex).slide
        mouseClick(findChild(tile("media/a.png"), "tileArea"), 20, 20, Qt.RightButton)
        tryCompare(m, "opened", true)
        compare(entry(m, "reveal").enabled, true)
        compare(entry(m, "findThis").visible, false)
        compare(entry(m, "findThis").height, 0)
        compare(entry(m, "removeMenu").subMenu.title, "Elimina dalla libreria")
        // A right click only opens the menu.
        compare(Show.items.get(Show.currentIndex).slide, before)
        compare(messages.count, 0)

        entry(m, "addToScaletta").triggered()
        compare(Show.items.get(Show.currentIndex).slide, before + 1)
        compare(messages.signalArguments[0][0], "Aggiunte 1 slide al blocco «Benvenuti»")
    }

    function test_bannerAndTools() {
        const banner = part("missingBanner")
        verify(banner.visible)
        compare(part("bannerText").text, "1 file mancanti in questo evento")
        const tools = menu("toolsMenu")
        mouseClick(part("toolsButton"))
        tryCompare(tools, "opened", true)
        compare(entry(tools, "addFolder").text, "Aggiungi una cartella…")
        compare(entry(tools, "findMissing").text, "Trova i file mancanti (1)…")
        verify(entry(tools, "findMissing").enabled)
        compare(entry(tools, "collect").text, "Raccogli i file dell'evento (0 collegati)")
        compare(entry(tools, "collect").enabled, false)
        tools.close()

        // Nothing missing: no banner, the search still offered; a linked file in use: collect.
        Show.undo()
        fixture.addFreeSlide(0, "L1", "lo", "immagine", "", lontano)
        tryCompare(doc(), "missing", 0)
        compare(banner.visible, false)
        compare(entry(tools, "findMissing").text, "Trova i file mancanti…")
        verify(entry(tools, "findMissing").enabled)
        compare(doc().linked, 1)
        compare(entry(tools, "collect").text, "Raccogli i file dell'evento (1 collegati)")
        verify(entry(tools, "collect").enabled)

        entry(tools, "unusedFiles").triggered()
        compare(UiState.panel, "impostazioni")
    }

    function test_hint() {
        compare(part("hint").text, "Clic: aggiungi al blocco «Benvenuti»")
        Show.selectItem("C1")
        compare(part("hint").text, "Clic: aggiungi in un blocco nuovo, dopo quello attivo · "
                                   + "oppure trascina nel blocco o nella scaletta")
        Show.selectScaletta(1)
        Show.removeItem("C2")
        compare(Show.currentUid, "")
        compare(part("hint").text, "Clic: aggiungi in un blocco nuovo, dopo quello attivo · "
                                   + "oppure trascina nel blocco o nella scaletta")
    }

    function test_clicks() {
        const slides = Show.items.get(Show.currentIndex).slide
        // A press that moves 5 px is still a click.
        const at = press(findChild(tile("media/a.png"), "tileArea"), 5, 0)
        mouseRelease(window.contentItem, at.x, at.y)
        compare(Show.items.get(Show.currentIndex).slide, slides + 1)
        compare(messages.count, 1)
        compare(messages.signalArguments[0][0], "Aggiunte 1 slide al blocco «Benvenuti»")

        const blocks = Show.items.count
        mouseClick(findChild(tile("media/Sermone-a1B2"), "tileArea"))
        compare(Show.items.count, blocks + 1)
        compare(Show.currentInfo.titolo, "Sermone")
        compare(Show.items.get(Show.currentIndex).slide, 3)
        compare(messages.signalArguments[1][0], "Nuovo blocco «Sermone»: 3 slide")

        mouseClick(findChild(tile(sparito), "tileArea"))
        compare(Show.items.count, blocks + 1)
        compare(messages.count, 2)
    }

    // A press and 20 px: the payload, the faded panel, the copy above the window; dropped on the
    // rundown strip a new block lands at the line, and the release brings the copy home.
    function test_dragIntoTheStrip() {
        const t = tile("media/a.png")
        const copy = findChild(t, "dragCopy")
        const panel = findChild(window, "sidePanel")
        const start = press(findChild(t, "tileArea"), 20, 0)
        tryVerify(() => UiState.dragPayload !== null)
        compare(UiState.dragPayload.tipo, "media")
        compare(UiState.dragPayload.id, "media/a.png")
        verify(copy.visible)
        compare(copy.parent, copy.Overlay.overlay)
        compare(copy.Drag.source, t)
        compare(copy.Drag.keys, ["application/x-quorvella-media"])
        // The copy's centre follows the pointer.
        const centre = copy.mapToItem(window.contentItem, 80, 45)
        fuzzyCompare(centre.x, start.x, 1)
        fuzzyCompare(centre.y, start.y, 1)
        tryCompare(panel, "dragFade", 0.18)

        const strip = findChild(window, "scalettaStrip")
        const over = strip.mapToItem(window.contentItem, strip.width - 30, strip.height / 2)
        mouseMove(window.contentItem, over.x + 4, over.y)
        wait(0)
        mouseMove(window.contentItem, over.x, over.y)
        tryVerify(() => strip.dropIndex >= 0)
        const line = strip.dropIndex
        const blocks = Show.items.count
        const overlay = copy.Overlay.overlay
        mouseRelease(window.contentItem, over.x, over.y)
        compare(Show.items.count, blocks + 1)
        compare(Show.items.get(line).titolo, "Media")
        compare(Show.items.get(line).slide, 1)
        compare(messages.count, 1)
        compare(UiState.dragPayload, null)
        // Back in its tile, hidden, at (0, 0); the grid is read again after the change, so the
        // tile may be a new one by now.
        for (let i = 0; i < overlay.children.length; ++i)
            verify(overlay.children[i].objectName !== "dragCopy", "nothing left floating")
        const home = findChild(tile("media/a.png"), "dragCopy")
        compare(Qt.point(home.x, home.y), Qt.point(0, 0))
        compare(home.visible, false)
        tryCompare(panel, "dragFade", 1)
    }

    // Let go over the rail, where nothing takes it: nothing added, and everything back all the same.
    function test_dragDroppedNowhere() {
        const t = tile("media/b.jpg")
        const copy = findChild(t, "dragCopy")
        const blocks = Show.items.count
        const slides = Show.items.get(Show.currentIndex).slide
        const start = press(findChild(t, "tileArea"), 0, 30)
        tryVerify(() => UiState.dragPayload !== null)
        mouseMove(window.contentItem, 30, start.y)
        mouseRelease(window.contentItem, 30, start.y)
        compare(UiState.dragPayload, null)
        compare(copy.parent, t)
        compare(Qt.point(copy.x, copy.y), Qt.point(0, 0))
        compare(Show.items.count, blocks)
        compare(Show.items.get(Show.currentIndex).slide, slides)
        compare(messages.count, 0)
    }

    function test_removal_data() {
        return [
            { tag: "unused library item", path: () => "media/a.png", uses: 0,
              title: "Elimina dalla libreria", text: "Sì, elimina «a» (va nel cestino)" },
            { tag: "library item in two slides", path: () => "media/a.png", uses: 2,
              title: "Elimina dalla libreria",
              text: "Sì, elimina (è in 2 slide: resteranno vuote)" },
            { tag: "unused linked file", path: () => lontano, uses: 0,
              title: "Togli dalla libreria", text: "Sì, togli «lontano» (il file resta dov'è)" },
            { tag: "linked file in two slides", path: () => lontano, uses: 2,
              title: "Togli dalla libreria", text: "Sì, togli (il file resta dov'è; è in 2 slide)" }
        ]
    }

    function test_removal(data) {
        const path = data.path()
        for (let i = 0; i < data.uses; ++i)
            fixture.addFreeSlide(0, "L1", "uso" + i, "immagine", "", path)
        const m = menu("tileMenu")
        mouseClick(findChild(tile(path), "tileArea"), 20, 20, Qt.RightButton)
        tryCompare(m, "opened", true)
        const sub = entry(m, "removeMenu").subMenu
        compare(sub.title, data.title)
        sub.aboutToShow()
        compare(entry(sub, "confirmRemove").text, data.text)
        m.close()
    }

    // Recounted at every opening; chosen, the item goes and the grid is read again.
    function test_removalRecountsAndRemoves() {
        const m = menu("tileMenu")
        const sub = () => entry(m, "removeMenu").subMenu
        m.openFor(doc().files.find(r => r.percorso === lontano))
        sub().aboutToShow()
        compare(entry(sub(), "confirmRemove").text, "Sì, togli «lontano» (il file resta dov'è)")
        m.close()
        fixture.addFreeSlide(0, "L1", "nuova", "immagine", "", lontano)
        m.openFor(doc().files.find(r => r.percorso === lontano))
        sub().aboutToShow()
        compare(entry(sub(), "confirmRemove").text, "Sì, togli (il file resta dov'è; è in 1 slide)")
        entry(sub(), "confirmRemove").triggered()
        tryVerify(() => doc().files.length === 5, 60000)
        compare(doc().files.findIndex(r => r.percorso === lontano), -1)
        compare(messages.signalArguments[0][0], "«lontano.png» tolto dalla libreria (il file resta dov'è)")
        fixture.linkFile("file://" + lontano)
        Show.refreshMediaState()
        tryVerify(() => doc().files.length === 6, 60000)
    }

    function test_busyStates() {
        const tools = menu("toolsMenu")
        const folder = fixture.makeFolder("cerca-vuota")

        Show.importMediaFiles(folder)
        verify(Show.importingMedia)
        compare(entry(tools, "addFolder").text, "Lettura della cartella in corso…")
        compare(entry(tools, "addFolder").enabled, false)
        verify(part("addFiles").enabled)
        tryVerify(() => !Show.importingMedia, 60000)
        compare(entry(tools, "addFolder").text, "Aggiungi una cartella…")
        verify(entry(tools, "addFolder").enabled)

        const m = menu("tileMenu")
        m.openFor(doc().files.find(r => r.percorso === sparito))
        Show.relinkMissing(folder)
        verify(Show.relinking)
        compare(entry(tools, "findMissing").text, "Ricerca dei file mancanti in corso…")
        compare(entry(tools, "findMissing").enabled, false)
        compare(part("bannerFind").enabled, false)
        compare(entry(m, "findThis").enabled, false)
        tryVerify(() => relinked.count === 1, 60000)
        verify(entry(tools, "findMissing").enabled)
        verify(part("bannerFind").enabled)
        m.close()

        fixture.addFreeSlide(0, "L1", "lo", "immagine", "", lontano)
        tryCompare(doc(), "linked", 1)
        Show.collectEventMedia()
        verify(Show.collecting)
        compare(entry(tools, "collect").text, "Raccolta dei file in corso…")
        compare(entry(tools, "collect").enabled, false)
        tryVerify(() => collected.count === 1, 10000)
        compare(collected.signalArguments[0][0].indexOf("Raccolti 1 file nella libreria"), 0)
        // The copy goes and the link comes back, as before the test.
        close()
        while (Show.canUndo)
            Show.undo()
        verify(fixture.removeLibraryEntry("media/lontano.png"))
        fixture.linkFile("file://" + lontano)
        Show.refreshMediaState()
        open()
        compare(doc().files.length, 6)
    }

    // A block made current re-reads the counts only; a media change re-reads everything.
    function test_whatEachSignalReads() {
        fixture.writePicture("media/nuova.png", 20, 20)
        Show.refreshMediaState()
        tryVerify(() => doc().files.length === 7, 60000)
        fixture.addFreeSlide(0, "L1", "nu", "immagine", "", "media/nuova.png")
        tryCompare(doc(), "missing", 1)
        verify(fixture.removeLibraryEntry("media/nuova.png"))

        const files = doc().files
        Show.selectItem("C1")
        compare(doc().missing, 2)
        verify(doc().files === files, "rows not read again")
        Show.refreshMediaState()
        tryVerify(() => doc().files.length === 6, 60000)
    }

    function test_badInput() {
        // A name longer than any file system allows, elided in the middle of its tile.
        const longName = "L".repeat(150) + "M".repeat(150)
        doc().files = [{ "tipo": "immagine", "nome": longName, "percorso": "media/lungo.png",
                         "miniatura": "" }]
        const name = findChild(tile("media/lungo.png"), "name")
        verify(name.truncated)
        verify(name.width < part("grid").width / 2)
        verify(name.contentWidth <= name.width)

        // A picture that cannot be decoded: its place stays empty, no kind icon over it.
        fixture.writeFile("media/rotta.png", "non è una figura")
        Show.refreshMediaState()
        tryVerify(() => doc().files.some(r => r.percorso === "media/rotta.png"), 60000)
        const broken = tile("media/rotta.png")
        tryCompare(findChild(broken, "picture"), "status", Image.Error)
        compare(findChild(broken, "kindIcon").visible, false)
        verify(fixture.removeLibraryEntry("media/rotta.png"))
        Show.refreshMediaState()
        tryVerify(() => doc().files.length === 6, 60000)

        // A folder with nothing suitable: the core's message, the grid as it was.
        const folder = fixture.makeFolder("testi")
        fixture.writeFile("testi/nota.txt", "x")
        messages.clear()
        chooseFolder(menu("folderDialog"), folder)
        tryVerify(() => imported.count === 1, 60000)
        compare(imported.signalArguments[0][0],
                "Nessun file adatto (immagini, video, PDF, PowerPoint, Keynote)")
        compare(messages.signalArguments[0][0], imported.signalArguments[0][0])
        compare(doc().files.length, 6)
    }

    function test_choosers() {
        const files = menu("filesDialog")
        compare(files.title, "Aggiungi immagini, video o presentazioni")
        compare(files.nameFilters, ["Media e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.key)"])
        files.takeFiles([fixture.writePicture(outside + "/scelta-2.png", 30, 20),
                         fixture.writePicture(outside + "/scelta-10.png", 30, 20)])
        tryVerify(() => imported.count === 1, 60000)
        compare(imported.signalArguments[0][0], "2 file collegati (restano dove sono)")
        tryVerify(() => doc().files.length === 8, 60000)
        compare(doc().files[0].percorso, outside + "/scelta-10.png")
        compare(doc().files[1].percorso, outside + "/scelta-2.png")
        verify(Show.deleteMedia(outside + "/scelta-2.png"))
        verify(Show.deleteMedia(outside + "/scelta-10.png"))
        tryVerify(() => doc().files.length === 6, 60000)

        const search = menu("relinkDialog")
        compare(search.title, "Dove cercare i file mancanti (anche nelle sottocartelle)")
        messages.clear()
        chooseFolder(search, fixture.makeFolder("cerca"))
        compare(messages.signalArguments[0][0], "Ricerca di 1 file mancanti in corso…")
        tryVerify(() => relinked.count === 1, 60000)

        compare(menu("folderDialog").title,
                "Cartella di immagini, video o presentazioni (anche le sottocartelle)")
    }
}
