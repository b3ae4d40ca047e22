import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The canvas editor's inspector (its three views and the rows of each kind), the element menu
// and the picture dialog's replace mode, with the real core behind the picture copies.
PatientTestCase {
    id: testCase
    name: "CanvasProperties"
    when: windowShown

    Window {
        id: ground
        width: 1400
        height: 900
        visible: true
    }

    Component {
        id: ownerComponent
        FocusScope {
            id: owner
            anchors.fill: parent
            focus: true
            property alias editor: editor
            property var lists: []
            property int panelsMade: 0

            CanvasEditor {
                id: editor
                anchors.fill: parent
                onEdited: list => {
                    owner.lists = owner.lists.concat([list])
                    editor.elements = list
                }
            }
        }
    }

    Component {
        id: panelComponent
        Rectangle {
            objectName: "ownerPanel"
            property int serial: 0
            color: "red"
        }
    }

    SignalSpy {
        id: toasts
        target: UiState
        signalName: "toast"
    }

    property var owner: null
    property var editor: null

    function init() {
        ground.requestActivate()
        tryCompare(ground, "active", true)
        owner = createTemporaryObject(ownerComponent, ground.contentItem)
        verify(owner)
        editor = owner.editor
        toasts.clear()
    }

    function start(elements, sel) {
        editor.elements = elements
        editor.sel = sel || []
        editor.resetHistory()
        owner.lists = []
    }

    function find(name) {
        const item = findChild(editor, name)
        verify(item, name)
        return item
    }

    function control(rowName) {
        return find(rowName).children[1]
    }

    function key(k, modifiers) {
        fixture.keyClick(ground, k, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function rect(x, more) {
        return Object.assign({ tipo: "rettangolo", x: x, y: 100, w: 100, h: 100 }, more || {})
    }

    function text(more) {
        return Object.assign({ tipo: "testo", contenuto: "{testo}", x: 100, y: 100, w: 800,
                               h: 200 }, more || {})
    }

    readonly property var rowNames: ["row_nome", "row_x", "row_y", "row_w", "row_h",
        "row_rotazione", "row_opacita", "row_colore", "row_contenuto", "row_font", "row_peso",
        "row_max", "row_min", "row_interlinea", "row_spaziatura", "row_allinea", "row_verticale",
        "row_maiuscolo", "row_ombra", "row_coloreSuChiaro", "row_ingresso", "row_adatta",
        "row_raggio", "row_colore2", "row_bordo", "row_coloreBordo", "replacePicture"]

    function shownRows() {
        return rowNames.filter(n => find(n).visible)
    }

    function layerNamed(text) {
        let found = null
        const walk = item => {
            const children = item.children || []
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName === "layerName" && children[i].text === text)
                    found = children[i]
                walk(children[i])
            }
        }
        walk(find("layerList"))
        verify(found, text.slice(0, 20))
        return found
    }

    function layerNames() {
        const out = []
        const walk = item => {
            const children = item.children || []
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName === "layerName" && children[i].visible)
                    out.push(children[i].text)
                walk(children[i])
            }
        }
        walk(find("layerList"))
        return out.sort()
    }

    // ---- the three views

    function test_nothingChosen() {
        start([rect(0), rect(200)], [])
        const hint = find("emptyHint")
        verify(hint.visible)
        compare(hint.text, "Scegli un elemento sulla tela o nella lista dei livelli, oppure aggiungine uno")
        verify(!find("severalView").visible)
        verify(!find("oneView").active)
        editor.sel = [0]
        verify(!hint.visible)
        verify(find("oneView").active)
    }

    function test_ownerPanelIsMadeAtEachEmptyChoice() {
        start([rect(0), rect(200)], [])
        editor.emptyInspector = panelComponent
        const loader = find("emptyInspector")
        verify(!find("emptyHint").visible)
        const firstPanel = loader.item
        verify(firstPanel)
        firstPanel.serial = 7
        editor.sel = [1]
        compare(loader.item, null)
        editor.sel = []
        verify(loader.item)
        compare(loader.item.serial, 0)
    }

    function test_severalChosen_data() {
        return [
            { tag: "none grouped", elements: [rect(0), rect(200)], ungroup: false },
            { tag: "one grouped", elements: [rect(0, { gruppo: "gA" }), rect(200)], ungroup: true }
        ]
    }

    function test_severalChosen(row) {
        start(row.elements, [0, 1])
        const view = find("severalView")
        verify(view.visible)
        compare(find("severalCount").text, "2 elementi scelti")
        compare(find("severalUngroup").enabled, row.ungroup)
        verify(find("severalGroup").enabled)
        verify(!find("oneView").active)
        verify(!find("emptyHint").visible)
        mouseClick(find("severalDuplicate"))
        compare(editor.elements.length, 4)
    }

    function test_severalDeleteRefusesALockedOne() {
        start([rect(0, { bloccato: true }), rect(200), rect(400)], [0, 1])
        mouseClick(find("severalDelete"))
        compare(editor.elements.length, 3)
        editor.sel = [1, 2]
        mouseClick(find("severalDelete"))
        compare(editor.elements.length, 1)
    }

    function test_lockedElement() {
        start([{ tipo: "immagine", src: "file:///x.png", x: 0, y: 0, w: 100, h: 100,
                 bloccato: true }], [0])
        const notice = find("lockNotice")
        verify(notice.visible)
        const rows = rowNames.filter(n => n.startsWith("row_")).map(n => find(n))
        verify(rows.every(r => !r.enabled))
        verify(!find("replacePicture").enabled)
        mouseClick(find("unlock"))
        verify(!notice.visible)
        verify(rows.every(r => r.enabled))
        verify(find("replacePicture").enabled)
        compare(editor.elements[0].bloccato, undefined)
    }

    // ---- rows by kind

    function test_rowsByKind_data() {
        const box = ["row_nome", "row_x", "row_y", "row_w", "row_h", "row_rotazione",
                     "row_opacita"]
        return [
            { tag: "testo", e: text(), placeholders: true,
              rows: box.concat(["row_colore", "row_contenuto", "row_font", "row_peso", "row_max",
                                "row_min", "row_interlinea", "row_spaziatura", "row_allinea",
                                "row_verticale", "row_maiuscolo", "row_ombra",
                                "row_coloreSuChiaro"]) },
            { tag: "testo in the slide editor", e: text(), placeholders: false,
              rows: box.concat(["row_colore", "row_contenuto", "row_font", "row_peso", "row_max",
                                "row_min", "row_interlinea", "row_spaziatura", "row_allinea",
                                "row_verticale", "row_maiuscolo", "row_ombra"]) },
            { tag: "rettangolo", e: rect(0), placeholders: true,
              rows: box.concat(["row_colore", "row_raggio", "row_colore2", "row_bordo"]) },
            { tag: "ellisse", e: { tipo: "ellisse", x: 0, y: 0, w: 10, h: 10 }, placeholders: true,
              rows: box.concat(["row_colore", "row_bordo"]) },
            { tag: "poligono", e: { tipo: "poligono", punti: [[0, 0], [10, 0], [0, 10]] },
              placeholders: true, rows: ["row_nome", "row_opacita", "row_colore", "row_bordo"] },
            { tag: "immagine", e: { tipo: "immagine", x: 0, y: 0, w: 10, h: 10 },
              placeholders: true, rows: box.concat(["replacePicture"]) },
            { tag: "ingresso", e: { tipo: "ingresso", x: 0, y: 0, w: 10, h: 10 },
              placeholders: true,
              rows: box.concat(["row_ingresso", "row_adatta", "row_raggio", "row_bordo"]) },
            { tag: "ellisse with a border", e: { tipo: "ellisse", bordo: 4 }, placeholders: true,
              rows: box.concat(["row_colore", "row_bordo", "row_coloreBordo"]) }
        ]
    }

    function test_rowsByKind(row) {
        editor.allowPlaceholders = row.placeholders
        start([row.e], [0])
        compare(shownRows(), row.rows)
    }

    function test_borderColourFollowsTheBorder() {
        start([rect(0, { coloreBordo: "#F2C14E" })], [0])
        verify(!find("row_coloreBordo").visible)
        const bordo = control("row_bordo")
        bordo.value = 3
        bordo.valueModified()
        verify(find("row_coloreBordo").visible)
        compare(control("row_coloreBordo").value, "#F2C14E")
        bordo.value = 0
        bordo.valueModified()
        verify(!find("row_coloreBordo").visible)
        compare(editor.elements[0].coloreBordo, "#F2C14E")
    }

    // ---- values

    function test_numbersStoreTheirScale_data() {
        return [
            { tag: "opacity", row: "row_opacita", typed: 70, key: "opacita", stored: 0.7 },
            { tag: "line height", row: "row_interlinea", typed: 112, key: "interlinea",
              stored: 1.12 },
            { tag: "border held at the bound", row: "row_bordo", typed: 500, key: "bordo",
              stored: 60 },
            { tag: "x held at the bound", row: "row_x", typed: -9000, key: "x", stored: -4000 }
        ]
    }

    function test_numbersStoreTheirScale(row) {
        start([text({ bordo: 0 }), rect(300)], [0])
        if (row.key === "bordo")
            editor.sel = [1]
        const num = control(row.row)
        num.value = row.typed
        num.valueModified()
        fuzzyCompare(editor.elements[editor.sel[0]][row.key], row.stored, 1e-9)
        compare(editor.undoStack.length, 1)
    }

    function test_absentValuesShowTheirFallback() {
        start([text()], [0])
        compare(control("row_opacita").value, 100)
        compare(control("row_peso").value, 100)
        compare(owner.lists.length, 0)
        compare(editor.elements[0].opacita, undefined)
    }

    function test_choicesAndToggles() {
        start([text()], [0])
        const allinea = control("row_allinea")
        compare(allinea.current, "centro")
        mouseClick(findChild(allinea, "choice_destra"))
        compare(editor.elements[0].allinea, "destra")
        verify(findChild(allinea, "choice_destra").on)
        mouseClick(findChild(control("row_verticale"), "choice_basso"))
        compare(editor.elements[0].verticale, "basso")
        const maiuscolo = control("row_maiuscolo")
        maiuscolo.activated(1)
        compare(editor.elements[0].maiuscolo, true)
        maiuscolo.activated(0)
        compare(editor.elements[0].maiuscolo, false)
        compare(editor.undoStack.length, 4)
    }

    function test_colourRows() {
        start([rect(0, { colore2: "#000000" })], [0])
        const gradient = control("row_colore2")
        verify(gradient.allowEmpty)
        verify(!control("row_colore").allowEmpty)
        gradient.picked("")
        compare(editor.elements[0].colore2, undefined)
        control("row_colore").picked("#0C4A5E")
        compare(editor.elements[0].colore, "#0C4A5E")
    }

    function test_badColourDrawsQuietly() {
        failOnWarning(/./)
        start([text({ colore: "#FFFFFF" })], [0])
        control("row_colore").picked("rosso scuro")
        compare(editor.elements[0].colore, "rosso scuro")
        // No warning while the next frames draw it is the check.
        wait(50)
    }

    function test_name() {
        start([rect(0, { nome: "Fondo" }), rect(200, { nome: "Altro" })], [0])
        const name = find("nameField")
        compare(name.text, "Fondo")
        name.forceActiveFocus()
        name.selectAll()
        fixture.typeText(ground, "Cielo")
        // While the name is being changed Ctrl+Z belongs to the field.
        key(Qt.Key_Z, Qt.ControlModifier)
        compare(editor.undoStack.length, 0)
        name.selectAll()
        key(Qt.Key_Delete)
        key(Qt.Key_Return)
        verify(!("nome" in editor.elements[0]))
        compare(editor.undoStack.length, 1)
        compare(name.text, "")
        // The layer row shows the kind instead.
        compare(layerNames(), ["Altro", "rettangolo"])
        key(Qt.Key_Z, Qt.ControlModifier)
        compare(editor.elements[0].nome, "Fondo")
        compare(name.text, "Fondo")
    }

    function test_longName() {
        start([rect(0)], [0])
        const longName = "N".repeat(10000)
        const name = find("nameField")
        name.text = longName
        name.editingFinished()
        compare(editor.elements[0].nome.length, 10000)
        const row = layerNamed(longName)
        verify(row.truncated)
        verify(row.width < 300)
    }

    // ---- content

    function test_content_data() {
        return [
            { tag: "a placeholder", placeholders: true, content: "{testo}",
              entry: "Testo della slide {testo}", area: false },
            { tag: "mixed", placeholders: true, content: "Versetto {testo}",
              entry: "Testo fisso…", area: false },
            { tag: "fixed text", placeholders: true, content: "Benvenuti",
              entry: "Testo fisso…", area: true },
            { tag: "absent", placeholders: true, content: undefined, entry: "Testo fisso…",
              area: true },
            { tag: "slide editor", placeholders: false, content: "{testo}", entry: "",
              area: true }
        ]
    }

    function test_content(row) {
        editor.allowPlaceholders = row.placeholders
        const e = text()
        if (row.content === undefined)
            delete e.contenuto
        else
            e.contenuto = row.content
        start([e], [0])
        const list = find("placeholderList")
        compare(list.visible, row.placeholders)
        if (row.placeholders) {
            compare(list.count, 11)
            compare(list.displayText, row.entry)
        }
        compare(find("contentArea").visible, row.area)
    }

    function test_fixedTextEntryStoresTheWord() {
        start([text({ contenuto: "Benvenuti" })], [0])
        find("placeholderList").activated(10)
        compare(editor.elements[0].contenuto, "Testo")
        find("placeholderList").activated(5)
        compare(editor.elements[0].contenuto, "{ora}")
    }

    function test_textAreaKeepsTheRichVersion() {
        start([text({ contenuto: "Uno", ricco: "<b>Uno</b>", riccoTesto: "Uno" }), rect(0)], [0])
        const area = find("contentArea")
        area.forceActiveFocus()
        area.text = "Due"
        find("nameField").forceActiveFocus()
        compare(editor.elements[0].contenuto, "Due")
        compare(editor.elements[0].ricco, "<b>Uno</b>")
        compare(editor.elements[0].riccoTesto, "Uno")
        compare(editor.undoStack.length, 1)
        // Passing through the fields without a change stores nothing.
        area.forceActiveFocus()
        find("nameField").forceActiveFocus()
        area.forceActiveFocus()
        compare(editor.undoStack.length, 1)
        compare(owner.lists.length, 1)
    }

    // ---- fonts and inputs

    function test_fonts() {
        const families = Show.fontFamilies()
        verify(families.length > 0)
        verify(families.indexOf("Montserrat Thin") < 0)
        start([text({ font: "Famiglia che non c'è", peso: 700 })], [0])
        const fonts = control("row_font")
        compare(fonts.model, families)
        compare(fonts.currentIndex, 0)
        const peso = control("row_peso")
        peso.value = 800
        peso.valueModified()
        compare(editor.elements[0].font, "Famiglia che non c'è")
        const other = families[families.length - 1]
        fonts.activated(families.length - 1)
        compare(editor.elements[0].font, other)
        compare(fonts.currentIndex, families.length - 1)
    }

    function test_inputs() {
        start([{ tipo: "ingresso", x: 0, y: 0, w: 10, h: 10 }], [0])
        const inputs = control("row_ingresso")
        compare(inputs.count, Inputs.maxInputs)
        compare(inputs.currentIndex, 0)
        inputs.activated(2)
        compare(editor.elements[0].ingresso, 3)
        compare(inputs.currentIndex, 2)
        compare(editor.inputEntries(4, [{ nome: "" }, { nome: "Camera" }]),
                ["Ingresso 1", "Ingresso 2 · Camera", "Ingresso 3", "Ingresso 4"])
    }

    // ---- the element menu

    function menuItems() {
        return ["menuDuplicate", "menuGroup", "menuUngroup", "menuToFront", "menuForward",
                "menuBackward", "menuToBack", "menuHidden", "menuLocked", "menuDelete"]
    }

    function test_menuEnabled_data() {
        const three = [rect(0), rect(200), rect(400)]
        return [
            { tag: "front element", elements: three, sel: [2],
              off: ["menuGroup", "menuUngroup", "menuToFront", "menuForward"] },
            { tag: "back element", elements: three, sel: [0],
              off: ["menuGroup", "menuUngroup", "menuBackward", "menuToBack"] },
            { tag: "middle element", elements: three, sel: [1], off: ["menuGroup", "menuUngroup"] },
            { tag: "several", elements: three, sel: [0, 1],
              off: ["menuUngroup", "menuToFront", "menuForward", "menuBackward", "menuToBack"] },
            { tag: "locked middle stays enabled",
              elements: [rect(0), rect(200, { bloccato: true }), rect(400)], sel: [1],
              off: ["menuGroup", "menuUngroup"] }
        ]
    }

    function test_menuEnabled(row) {
        start(row.elements, row.sel)
        const menu = find("elMenu")
        const off = menuItems().filter(n => !findChild(menu, n).enabled)
        compare(off, row.off)
    }

    function test_menuOpensOnRightClicks() {
        start([rect(0), rect(200)], [])
        const menu = find("elMenu")
        const layer = findChild(editor, "layerList")
        verify(layer)
        // A right press on empty canvas chooses nothing and opens nothing.
        editor.rightPressAt(Qt.point(1500, 900))
        verify(!menu.visible)
        editor.rightPressAt(Qt.point(250, 150))
        compare(editor.sel, [1])
        tryCompare(menu, "opened", true)
        menu.close()
        tryCompare(menu, "visible", false)
        editor.layerClicked(0, Qt.RightButton, Qt.NoModifier)
        compare(editor.sel, [0])
        tryCompare(menu, "opened", true)
        menu.close()
    }

    function test_realRightClickOpensTheMenuOnly() {
        start([rect(100), rect(600)], [])
        const menu = find("elMenu")
        mouseClick(find("canvasPointer"), 650, 150, Qt.RightButton)
        compare(editor.sel, [1])
        tryCompare(menu, "opened", true)
        compare(owner.lists.length, 0)
        menu.close()
        tryCompare(menu, "visible", false)
        compare(editor.elements.length, 2)
    }

    function test_menuTexts() {
        start([rect(0, { nascosto: true }), rect(200, { bloccato: true })], [0])
        const menu = find("elMenu")
        compare(findChild(menu, "menuDuplicate").text, "Duplica\tCtrl+D")
        compare(findChild(menu, "menuGroup").text, "Raggruppa\tCtrl+G")
        compare(findChild(menu, "menuUngroup").text, "Separa il gruppo\tCtrl+Shift+G")
        compare(findChild(menu, "menuDelete").text, "Elimina\tCanc")
        compare(findChild(menu, "menuHidden").text, "Mostra")
        compare(findChild(menu, "menuLocked").text, "Blocca")
        editor.sel = [1]
        compare(findChild(menu, "menuHidden").text, "Nascondi")
        compare(findChild(menu, "menuLocked").text, "Sblocca")
    }

    function test_menuLocksAMixedChoice() {
        start([rect(0), rect(200, { bloccato: true })], [0, 1])
        const menu = find("elMenu")
        const lock = findChild(menu, "menuLocked")
        compare(lock.text, "Blocca")
        lock.triggered()
        verify(editor.elements.every(e => e.bloccato === true))
    }

    function test_menuOperationsRefuseALockedElement() {
        start([rect(0), rect(200, { bloccato: true }), rect(400)], [1])
        const menu = find("elMenu")
        for (const n of ["menuToFront", "menuForward", "menuBackward", "menuToBack", "menuDelete"])
            findChild(menu, n).triggered()
        compare(editor.elements.length, 3)
        compare(editor.elements[1].bloccato, true)
        compare(owner.lists.length, 0)
        editor.sel = [0]
        findChild(menu, "menuToFront").triggered()
        compare(editor.elements[2].x, 0)
    }

    // ---- pictures

    function test_sameFileTwiceMakesTwoCopies() {
        start([], [])
        const picture = fixture.writePicture("logo.png", 20, 20)
        editor.takePicture(picture)
        editor.takePicture(picture)
        compare(editor.elements.length, 2)
        const a = editor.elements[0].src
        const b = editor.elements[1].src
        verify(/\/template\/media\/logo\.png$/.test(a), a)
        verify(/\/template\/media\/logo-2\.png$/.test(b), b)
        verify(fixture.readFile(a).length > 0)
        verify(fixture.readFile(b).length > 0)
    }

    function test_replace() {
        const picture = fixture.writePicture("nuova.png", 20, 20)
        const old = { tipo: "immagine", nome: "Logo", src: "file:///vecchia.png", x: 5, y: 6,
                      w: 70, h: 80 }
        start([old, rect(200)], [0])
        const dialog = find("imageDialog")
        mouseClick(find("replacePicture"))
        compare(dialog.replace, true)
        tryCompare(dialog, "visible", true)
        dialog.reject()
        tryCompare(dialog, "visible", false)
        compare(owner.lists.length, 0)
        editor.takePicture(picture)
        compare(editor.elements.length, 2)
        const e = editor.elements[0]
        verify(/\/template\/media\/nuova(-\d+)?\.png$/.test(e.src), e.src)
        compare([e.nome, e.x, e.y, e.w, e.h], ["Logo", 5, 6, 70, 80])
        // With two chosen the same choice adds a picture.
        editor.sel = [0, 1]
        editor.takePicture(picture)
        compare(editor.elements.length, 3)
        compare(editor.elements[2].tipo, "immagine")
        compare(editor.elements[0].src, e.src)
    }

    function test_uncopiablePicture_data() {
        return [
            { tag: "gone", make: () => fixture.writePicture("via.png", 10, 10)
                                              .replace("via.png", "sparita.png") },
            { tag: "a folder", make: () => fixture.makeFolder("cartella.png") }
        ]
    }

    function test_uncopiablePicture(row) {
        const old = { tipo: "immagine", src: "file:///vecchia.png", x: 5, y: 6, w: 70, h: 80 }
        start([old], [0])
        editor.openImageDialog(true)
        find("imageDialog").reject()
        editor.takePicture(row.make())
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "Immagine non copiata")
        compare(owner.lists.length, 0)
        compare(editor.elements[0].src, "file:///vecchia.png")
    }
}
