import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The slide editor on the test library's event: opening and closing, the text field and its
// saving, part formatting, the whole-text rows and their scope, the strip, compositions, Escape
// and bad input. Every change goes through the real controller, whose slides model, undo history
// and files are what is checked.
Item {
    id: root

    width: 1400
    height: 900

    SlideEditor { id: editor }

    SignalSpy { id: asks; target: UiState; signalName: "askText" }
    SignalSpy { id: toasts; target: UiState; signalName: "toast" }

    PatientTestCase {
        name: "SlideEditor"
        when: windowShown

        readonly property string songFile: "canzoni/inno.json"

        function init() {
            Settings.uiTheme = "scuro"
            UiState.dialogs = 0
            editor.scopeIndex = 0
            asks.clear()
            toasts.clear()
        }

        function cleanup() {
            editor.close()
            tryCompare(editor, "opened", false)
            Show.flushSaves()
            while (Show.canUndo)
                Show.undo()
            Show.selectItem("L1")
        }

        function row(k) {
            return Show.slides.get(Show.slides.indexOfKey(k))
        }

        function styleOf(k) {
            const r = row(k)
            return r.stile ? r.stile : ({})
        }

        function find(name) {
            const item = findChild(editor.contentItem, name)
            verify(item, name)
            return item
        }

        function panel() {
            let p = null
            tryVerify(() => (p = findChild(editor.canvas, "textPanel")) !== null)
            return p
        }

        function plain() {
            return RichText.plain(panel().textEdit.textDocument)
        }

        function open(uid, k) {
            Show.selectItem(uid)
            editor.show(uid, k)
            tryCompare(editor, "opened", true)
        }

        // Opens a text slide and waits for its text in the field.
        function openText(uid, k) {
            open(uid, k)
            const r = row(k)
            waitText(r.testo !== undefined ? r.testo : "")
            // The load deferred by the opening runs before any key.
            waitForQueuedCalls()
        }

        function waitText(text) {
            tryVerify(() => {
                const p = findChild(editor.canvas, "textPanel")
                return p !== null && RichText.plain(p.textEdit.textDocument) === text
            }, 60000, "the field shows " + text)
        }

        function type(text) {
            const field = panel().textEdit
            field.forceActiveFocus()
            for (const c of text) {
                if (c === " ")
                    keyClick(Qt.Key_Space)
                else
                    keyClick(c)
            }
        }

        function replaceText(text) {
            const field = panel().textEdit
            field.forceActiveFocus()
            field.selectAll()
            type(text)
        }

        function test_openingTypingAndSaving() {
            const before = fixture.libraryFileText(songFile)
            openText("C1", "C1/s1a/0")
            compare(find("chip").text, "S1 · slide 1 di 3")
            compare(find("blockTitle").text, "Inno")
            compare(UiState.dialogs, 1)
            verify(UiState.topDialog === editor)
            verify(editor.canvas.keysActive)
            // The block's template beneath, showing the slide's text.
            compare(JSON.stringify(editor.canvas.underlay),
                    JSON.stringify(Show.currentTemplate.elementi || []))
            compare(editor.canvas.content.testo, "Prima")

            const field = panel().textEdit
            field.forceActiveFocus()
            field.selectAll()
            const shown = []
            // Taken before each key: the write's delay starts while the key is handled, so a
            // late turn of the test never makes the write look early.
            let typed = 0
            for (const c of "Ciao") {
                typed = Date.now()
                keyClick(c)
                shown.push(row("C1/s1a/0").testo)
            }
            compare(shown, ["C", "Ci", "Cia", "Ciao"])
            compare(Show.undoText, "Modifica slide")
            // Written about half a second after the last key.
            verify(fixture.libraryFileText(songFile) === before || Date.now() - typed >= 400)
            tryVerify(() => fixture.libraryFileText(songFile).indexOf("\"Ciao\"") >= 0, 60000)
            verify(Date.now() - typed >= 400)

            // Leaving the field writes at once.
            type("!")
            compare(row("C1/s1a/0").testo, "Ciao!")
            editor.canvas.forceActiveFocus()
            verify(fixture.libraryFileText(songFile).indexOf("\"Ciao!\"") >= 0)

            // "Fatto" writes at once and closes.
            type("?")
            mouseClick(find("done"))
            verify(fixture.libraryFileText(songFile).indexOf("\"Ciao!?\"") >= 0)
            tryCompare(editor, "opened", false)
            compare(UiState.dialogs, 0)
            compare(UiState.editorStack.length, 0)

            // Every key was one step.
            Show.undo()
            compare(row("C1/s1a/0").testo, "Prima")
            verify(!Show.canUndo)
        }

        function test_partFormatting() {
            Show.selectItem("C1")
            Show.editSlide("C1", "C1/s1b/0", "Ciao e una riga piuttosto lunga da tagliare", {})
            openText("C1", "C1/s1b/0")
            const p = panel()
            const field = p.textEdit
            const heading = find("partHeading")
            compare(heading.text,
                    "Seleziona una parte del testo per cambiarne font, peso, corsivo o colore")
            verify(!findChild(p, "partWeight").enabled)
            field.forceActiveFocus()
            field.select(0, 40)
            compare(heading.text, "PARTE SCELTA: «Ciao e una riga piuttosto lu…»")

            field.select(0, 4)
            compare(heading.text, "PARTE SCELTA: «Ciao»")
            findChild(p, "partWeight").activated(5)
            let st = styleOf("C1/s1b/0")
            verify(String(st.ricco).indexOf("font-weight:700") >= 0, st.ricco)
            compare(st.riccoTesto, row("C1/s1b/0").testo)
            compare(findChild(p, "partWeight").currentIndex, 5)
            // The strip's miniature draws the same formatted text, once the strip has taken the
            // change (its delegate may be made anew for it).
            const ricco = st.ricco
            tryVerify(() => {
                const thumb = find("stripList").itemAtIndex(1)
                return thumb && thumb.content && thumb.content.stile
                       && thumb.content.stile.ricco === ricco
            }, 60000, "the miniature's formatted text")

            // Each "no value" entry takes only its own property away.
            const family = editor.fonts[0]
            findChild(p, "partFont").activated(1)
            mouseClick(findChild(p, "partSwatch#E5484D"))
            mouseClick(findChild(p, "partItalic"))
            st = styleOf("C1/s1b/0")
            verify(String(st.ricco).indexOf("font-family:'" + family + "'") >= 0, st.ricco)
            verify(String(st.ricco).indexOf("color:#e5484d") >= 0, st.ricco)
            verify(String(st.ricco).indexOf("italic") >= 0, st.ricco)
            compare(p.selFmt.colore, "#e5484d")
            verify(findChild(p, "partSwatch#E5484D").marked)

            findChild(p, "partFont").activated(0)
            verify(String(styleOf("C1/s1b/0").ricco).indexOf("font-family") < 0)
            findChild(p, "partWeight").activated(0)
            verify(String(styleOf("C1/s1b/0").ricco).indexOf("font-weight") < 0)
            mouseClick(findChild(p, "partSwatchEmpty"))
            verify(String(styleOf("C1/s1b/0").ricco).indexOf("color:") < 0)
            verify(findChild(p, "partSwatchEmpty").marked)
            // "Togli" takes all four away: nothing formatted is left, so no markup is stored.
            findChild(p, "partWeight").activated(7)
            mouseClick(findChild(p, "partClear"))
            st = styleOf("C1/s1b/0")
            verify(st.ricco === undefined && st.riccoTesto === undefined, JSON.stringify(st))

            // The first chosen character decides what the part controls show.
            field.select(1, 4)
            findChild(p, "partWeight").activated(5)
            field.select(0, 4)
            compare(findChild(p, "partWeight").currentIndex, 0)
        }

        function test_typingInAWiderScopeStaysOnTheSlide() {
            Show.selectItem("C1")
            const own = { font: "Serif", ricco: "<b>Seconda</b>", riccoTesto: "Seconda",
                          elementi: [{ tipo: "rettangolo", x: 0, y: 0, w: 100, h: 100 }] }
            Show.editSlide("C1", "C1/s1b/0", "Seconda", own)
            const stepsBefore = Show.undoText
            openText("C1", "C1/s1a/0")
            editor.scopeIndex = 2
            replaceText("Ciao")
            compare(row("C1/s1a/0").testo, "Ciao")
            compare(styleOf("C1/s1b/0").font, "Serif")
            compare(styleOf("C1/s1b/0").elementi.length, 1)
            // All the keys are one step, undone at once.
            Show.undo()
            compare(row("C1/s1a/0").testo, "Prima")
            compare(Show.undoText, stepsBefore)
            Show.redo()

            // A formatted part typed in this scope lands on the edited slide.
            const p = panel()
            p.textEdit.select(0, 4)
            findChild(p, "partWeight").activated(5)
            verify(String(styleOf("C1/s1a/0").ricco).indexOf("font-weight:700") >= 0)
            compare(styleOf("C1/s1b/0").ricco, "<b>Seconda</b>")

            // A font reaches every slide of the block, each keeping its own formatted text.
            const family = editor.fonts[0]
            findChild(p, "wholeFont").activated(1)
            for (const k of ["C1/s1a/0", "C1/s1b/0", "C1/ra/0"])
                compare(styleOf(k).font, family, k)
            verify(String(styleOf("C1/s1a/0").ricco).indexOf("font-weight:700") >= 0)
            compare(styleOf("C1/s1b/0").ricco, "<b>Seconda</b>")
            compare(styleOf("C1/ra/0").ricco, undefined)
        }

        function test_formattingSurvivesTheCleanedText() {
            openText("L1", "L1/L1-1")
            replaceText("Ciao  mondo")
            const p = panel()
            p.textEdit.select(0, 4)
            findChild(p, "partWeight").activated(5)
            compare(row("L1/L1-1").testo, "Ciao mondo")
            compare(styleOf("L1/L1-1").riccoTesto, "Ciao mondo")
            // The next opening loads the formatting.
            editor.close()
            tryCompare(editor, "opened", false)
            openText("L1", "L1/L1-1")
            compare(RichText.formatAt(panel().textEdit.textDocument, 0, 4).peso, 700)
        }

        function test_storedPartShowsItsWeightWhenChosen() {
            Show.editSlide("L1", "L1/L1-1", "Ciao mondo", {
                ricco: "<span style=\"font-weight:800\">Ciao</span> mondo", riccoTesto: "Ciao mondo" })
            openText("L1", "L1/L1-1")
            const p = panel()
            p.textEdit.select(0, 4)
            compare(findChild(p, "partWeight").currentIndex, editor.weights.indexOf(800))
        }

        function test_wholeTextRows_data() {
            return [
                { tag: "Dimensione 0", key: "max",
                  act: p => {
                      const s = findChild(p, "wholeSize")
                      while (s.value > 0)
                          s.decrease()
                      s.valueModified()
                  } },
                { tag: "Peso dal template", key: "peso",
                  act: p => findChild(p, "wholeWeight").activated(0) },
                { tag: "Font dal template", key: "font",
                  act: p => findChild(p, "wholeFont").activated(0) },
                { tag: "Maiuscolo dal template", key: "maiuscolo",
                  act: p => findChild(p, "wholeCaps").activated(0) },
                { tag: "Ombra dal template", key: "ombra",
                  act: p => findChild(p, "wholeShadow").activated(0) },
                { tag: "colore vuoto", key: "colore",
                  act: p => findChild(p, "wholeColour").picked("") },
                { tag: "allineamento premuto", key: "allinea",
                  act: p => mouseClick(findChild(p, "align_centro")) }
            ]
        }

        function test_wholeTextRows(data) {
            const full = { font: editor.fonts[0], peso: 700, max: 80, allinea: "centro",
                           maiuscolo: true, ombra: false, colore: "#FF0000" }
            Show.editSlide("L1", "L1/L1-1", "Benvenuti", full)
            openText("L1", "L1/L1-1")
            const p = panel()
            // The rows show what is stored.
            compare(findChild(p, "wholeFont").currentIndex, 1)
            compare(findChild(p, "wholeWeight").currentIndex, 5)
            compare(findChild(p, "wholeSize").value, 80)
            compare(findChild(p, "wholeCaps").currentIndex, 1)
            compare(findChild(p, "wholeShadow").currentIndex, 2)
            verify(findChild(p, "align_centro").on)
            compare(findChild(p, "wholeColour").value, "#FF0000")

            data.act(p)
            const st = styleOf("L1/L1-1")
            verify(!(data.key in st), JSON.stringify(st))
            compare(Object.keys(st).length, Object.keys(full).length - 1)
            if (data.key === "max")
                compare(findChild(p, "wholeSize").displayText, "dal template")
        }

        function test_valuesTheRowsCannotShow() {
            Show.editSlide("L1", "L1/L1-1", "Benvenuti", { font: "Nessun Font Così" })
            openText("L1", "L1/L1-1")
            const p = panel()
            compare(findChild(p, "wholeFont").currentIndex, 0)
            findChild(p, "wholeCaps").activated(2)
            compare(styleOf("L1/L1-1").font, "Nessun Font Così")
            compare(styleOf("L1/L1-1").maiuscolo, false)
        }

        function test_drawnElements() {
            openText("L1", "L1/L1-1")
            verify(!find("backToTemplate").enabled)
            verify(!find("stripList").itemAtIndex(0).modified)
            editor.canvas.addKind("rettangolo")
            compare(styleOf("L1/L1-1").elementi.length, 1)
            compare(editor.canvas.elements.length, 1)
            verify(find("backToTemplate").enabled)
            // Once the strip has taken the change.
            tryVerify(() => {
                const thumb = find("stripList").itemAtIndex(0)
                return thumb !== null && thumb.modified
            }, 60000, "the miniature marked as changed")
            editor.canvas.sel = [0]
            editor.canvas.removeSelected()
            verify(!("elementi" in styleOf("L1/L1-1")))
            compare(editor.canvas.elements.length, 0)
        }

        function test_backToTemplateOnASongSlide() {
            Show.selectItem("C1")
            Show.editSlide("C1", "C1/ra/0", "Alleluia", {
                max: 90, ricco: "<b>Alleluia</b>", riccoTesto: "Alleluia", inizio: 300,
                elementi: [{ tipo: "ellisse", x: 10, y: 10, w: 50, h: 50 }] })
            openText("C1", "C1/ra/0")
            verify(find("backToTemplate").enabled)
            compare(RichText.formatAt(panel().textEdit.textDocument, 0, 2).peso, 700)
            mouseClick(find("backToTemplate"))
            compare(row("C1/ra/0").testo, "Alleluia")
            compare(Object.keys(styleOf("C1/ra/0")).length, 0)
            // The field loads again, without the formatting.
            tryVerify(() => RichText.formatAt(panel().textEdit.textDocument, 0, 2).peso === undefined)
            verify(!find("backToTemplate").enabled)
        }

        function test_bibleCorrections() {
            Show.selectItem("L1")
            verify(Show.pastePassage("Gv 3:16-17\n16 Poiché Dio ha tanto amato il mondo 17 Infatti Dio non ha mandato"))
            const uid = Show.currentUid
            const k = Show.slides.get(0).key
            const original = row(k).testo
            openText(uid, k)
            verify(find("bibleNote").visible)
            replaceText("Corretto")
            compare(row(k).testo, "Corretto")
            mouseClick(find("backToTemplate"))
            compare(row(k).testo, original)
            waitText(original)

            // An emptied field drops the correction.
            replaceText("Altro")
            compare(row(k).testo, "Altro")
            panel().textEdit.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(row(k).testo, original)
        }

        function test_composition() {
            Show.selectItem("L1")
            const k = Show.addComposition("L1", "")
            verify(k !== "")
            open("L1", k)
            compare(find("layersTitle").text, "COMPOSIZIONE · IN ALTO = DAVANTI")
            compare(editor.canvas.underlay.length, 0)
            verify(findChild(editor.canvas, "compositionPanel"))
            verify(findChild(editor.canvas, "compositionGuide").text.indexOf("«Salva come template…»") > 0)
            verify(find("compositionNote").visible)
            verify(!find("editTemplate").visible)
            verify(!find("saveAsTemplate").enabled)

            // Whatever the scope, the elements are this slide's alone.
            editor.scopeIndex = 2
            editor.canvas.addKind("testo")
            compare(styleOf(k).elementi.length, 1)
            verify(!("elementi" in styleOf("L1/L1-1")))
            verify(find("saveAsTemplate").enabled)

            mouseClick(find("saveAsTemplate"))
            compare(asks.count, 1)
            const args = asks.signalArguments[0]
            compare(args[0], "Salva la composizione come template")
            compare(args[1], "Nome")
            compare(args[2], "Composizione")
            const id = args[3]("Composizione")
            verify(id !== "")
            compare(toasts.signalArguments[toasts.count - 1][0],
                    "Template «Composizione» creato dalla composizione")
            compare(Show.templateData(id).elementi.length, 1)
            Show.deleteTemplate(id)
        }

        // A miniature of the strip, clicked once the list stands still and has laid it out: a
        // change can make the list's delegates anew.
        function clickMiniature(i) {
            const strip = find("stripList")
            waitForRest(strip)
            tryVerify(() => strip.itemAtIndex(i) !== null, 60000, "miniature " + i)
            mouseClick(strip.itemAtIndex(i))
        }

        function test_stripAndScope() {
            openText("C1", "C1/s1a/0")
            editor.canvas.addKind("rettangolo")
            compare(editor.canvas.sel.length, 1)
            const strip = find("stripList")
            // Its own miniature only empties the selection.
            clickMiniature(0)
            compare(editor.canvas.sel.length, 0)
            compare(editor.canvas.undoStack.length, 1)
            compare(editor.key, "C1/s1a/0")

            editor.canvas.sel = [0]
            clickMiniature(1)
            compare(editor.key, "C1/s1b/0")
            compare(editor.canvas.sel.length, 0)
            compare(editor.canvas.undoStack.length, 0)
            waitText("Seconda")
            verify(strip.itemAtIndex(1).selected)
            compare(find("chip").text, "S1 · slide 2 di 3")

            // The scope stays across slides and openings.
            editor.scopeIndex = 1
            clickMiniature(2)
            compare(findChild(panel(), "scope").currentIndex, 1)
            editor.close()
            tryCompare(editor, "opened", false)
            openText("C1", "C1/s1a/0")
            compare(editor.scopeIndex, 1)
            compare(findChild(panel(), "scope").currentIndex, 1)
        }

        // Each group's label stands whole in the gap before its miniature: over the picture it
        // hid the first letter of the slide's text.
        function test_stripLabelsBesideTheMiniatures() {
            openText("C1", "C1/s1a/0")
            const strip = find("stripList")
            waitForRest(strip)
            compare(strip.count, Show.slides.count)
            verify(strip.count > 2)
            for (let i = 0; i < strip.count; ++i) {
                tryVerify(() => strip.itemAtIndex(i) !== null, 60000, "miniature " + i)
                const thumb = strip.itemAtIndex(i)
                const label = findChild(thumb, "stripLabel")
                verify(label, "label " + i)
                compare(label.text, Show.slides.get(i).etichetta)
                verify(label.text !== "")
                verify(!label.truncated, label.text)
                verify(label.implicitWidth <= label.width, label.text)
                const at = label.mapToItem(thumb, 0, 0)
                // Left of the miniature and of the ring drawn 4 px around it.
                verify(at.x + label.width <= -4, "label " + label.text + " ends at " + (at.x + label.width))
                verify(at.y >= 0 && at.y + label.height <= thumb.height)
                const inStrip = label.mapToItem(strip, 0, 0)
                verify(inStrip.x >= 0 || i > 0, "the first label inside the strip: " + inStrip.x)
                if (i > 0) {
                    const before = strip.itemAtIndex(i - 1)
                    const end = before.mapToItem(thumb, before.width, 0).x
                    verify(at.x >= end + 4, "label " + label.text + " over the miniature before it")
                }
            }
        }

        function test_repeatNote() {
            Show.selectItem("C1")
            verify(Show.setItemOrder("C1", "S1 R S1"))
            openText("C1", "C1/s1a/1")
            verify(find("repeatNote").visible)
            compare(find("repeatNote").text,
                    "Questa slide si ripete nell'arrangiamento: la modifica vale per tutte le ripetizioni.")
            openText("C1", "C1/s1a/0")
            verify(!find("repeatNote").visible)
        }

        function test_escape() {
            openText("L1", "L1/L1-1")
            editor.canvas.addKind("testo")
            const i = editor.canvas.sel[0]
            editor.canvas.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(editor.canvas.sel.length, 0)
            verify(editor.opened)

            // Writing on the canvas ends and keeps the text.
            editor.canvas.beginTextEdit(i)
            compare(editor.canvas.editing, i)
            keyClick("N")
            keyClick("o")
            keyClick(Qt.Key_Escape)
            compare(editor.canvas.editing, -1)
            compare(styleOf("L1/L1-1").elementi[i].contenuto, "No")
            verify(editor.opened)

            // Otherwise it closes, with the typing written first.
            keyClick(Qt.Key_Escape)
            verify(editor.opened)
            replaceText("Fine")
            keyClick(Qt.Key_Escape)
            tryCompare(editor, "opened", false)
            compare(UiState.dialogs, 0)
            verify(fixture.libraryFileText("eventi/convegno.json").indexOf("\"Fine\"") >= 0)
        }

        function test_badInput() {
            const before = fixture.libraryFileText(songFile)
            open("C1", "C1/nessuna/0")
            compare(find("chip").text, " · slide 0 di 3")
            waitText("")
            type("x")
            verify(!Show.canUndo)
            Show.flushSaves()
            compare(fixture.libraryFileText(songFile), before)

            // A very long line is stored whole.
            openText("C1", "C1/s1a/0")
            const longLine = "a".repeat(10000)
            const field = panel().textEdit
            field.forceActiveFocus()
            field.selectAll()
            field.remove(0, field.length)
            field.insert(0, longLine)
            compare(row("C1/s1a/0").testo.length, 10000)

            // An emptied song slide is stored empty, and undoes.
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(row("C1/s1a/0").testo, "")
            Show.undo()
            compare(row("C1/s1a/0").testo, "Prima")
        }
    }
}
