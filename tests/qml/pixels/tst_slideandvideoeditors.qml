import QtQuick
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle
import "slidetext.js" as SlideText

// The slide editor and the video editor as OpenGL draws them, in both themes: a song slide with
// a bold part chosen in the text field, a composition of two live inputs with its guide, and the
// video editor's timeline with both handles, the chosen part and the playhead.
Rectangle {
    id: root

    width: 1400
    height: 860
    color: Tema.bg

    SlideEditor { id: slideEditor }
    VideoEditor { id: videoEditor }

    PatientTestCase {
        id: testCase
        name: "SlideAndVideoEditorsPixels"
        when: windowShown

        function initTestCase() {
            fixture.writeVideo("media/rosso.avi")
            // The song names a template the test library lacks: without it the canvas is empty.
            Show.saveTemplate("vesk", SlideText.textTemplate("Canzoni"))
        }

        function cleanup() {
            slideEditor.close()
            videoEditor.close()
            tryCompare(UiState, "dialogs", 0)
            Show.flushSaves()
            while (Show.canUndo)
                Show.undo()
            Show.selectItem("L1")
        }

        function cleanupTestCase() {
            Settings.uiTheme = "scuro"
        }

        function shot(name, theme) {
            Settle.rest(testCase, root).save(fixture.pngPath(name + "-" + theme))
        }

        function textPanel() {
            let p = null
            tryVerify(() => (p = findChild(slideEditor.canvas, "textPanel")) !== null
                      && RichText.plain(p.textEdit.textDocument) === "Ciao fratelli\ne sorelle")
            return p
        }

        function test_pictures_data() {
            return [ { tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" } ]
        }

        function test_pictures(data) {
            Settings.uiTheme = data.theme

            // A song slide with a bold part, chosen in the field.
            Show.selectItem("C1")
            Show.editSlide("C1", "C1/s1a/0", "Ciao fratelli\ne sorelle", {
                ricco: "<span style=\"font-weight:800\">Ciao</span> fratelli<br>e sorelle",
                riccoTesto: "Ciao fratelli\ne sorelle", colore: "#F2C14E" })
            slideEditor.show("C1", "C1/s1a/0")
            tryCompare(slideEditor, "opened", true)
            const p = textPanel()
            // The load the opening deferred to the next turn of the event loop runs first.
            wait(0)
            p.textEdit.forceActiveFocus()
            p.textEdit.select(0, 4)
            // The stored weight shows in the part box as soon as the part is chosen.
            compare(findChild(p, "partWeight").currentIndex, 6)
            shot("slide-editor-testo", data.theme)
            slideEditor.close()
            tryCompare(slideEditor, "opened", false)

            // A composition of two live inputs, nothing chosen.
            Show.selectItem("L1")
            const k = Show.addInputComposition("L1", "due")
            slideEditor.show("L1", k)
            tryCompare(slideEditor, "opened", true)
            verify(findChild(slideEditor.canvas, "compositionPanel"))
            shot("slide-editor-composizione", data.theme)
            slideEditor.close()
            tryCompare(slideEditor, "opened", false)

            // The video editor on a clip with a chosen part and the playhead inside it.
            fixture.addFreeSlide(0, "L1", "vr", "video", "", "media/rosso.avi")
            videoEditor.show("L1", "L1/vr")
            tryCompare(videoEditor, "opened", true)
            tryVerify(() => videoEditor.dur > 1000)
            videoEditor.cutIn = 250
            videoEditor.cutOut = 900
            videoEditor.loop = true
            videoEditor.seek(600)
            tryVerify(() => Math.abs(videoEditor.player.position - 600) < 60)
            shot("video-editor", data.theme)
        }
    }
}
