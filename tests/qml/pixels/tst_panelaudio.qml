import QtQuick
import QtQuick.Controls
import QtTest
import ".."
import Quorvella
import "settle.js" as Settle

// The audio panel as OpenGL draws it, in both themes, with a player that makes no sound:
// playing, a row mid-drag, and no playlist at all. Pictures for a person to look at.
Rectangle {
    id: root

    width: 620
    height: 900
    color: "#808080"

    Rectangle {
        id: desk
        width: 620
        height: 900
        color: Tema.bg

        Rectangle {
            id: work
            x: 68
            width: parent.width - 68
            height: parent.height
            color: Tema.dark ? "#23252C" : "#D2D4DA"

            Repeater {
                model: 6
                Rectangle { x: 30 + index * 90; width: 40; height: work.height; color: "#5A7FA8" }
            }
        }

        SidePanel {
            id: panel
            x: 76
            y: 10
            z: 60
            height: desk.height - 20
            blurSource: work
        }
    }

    PatientTestCase {
        id: testCase
        name: "PanelAudioPixels"
        when: windowShown

        property string list: ""

        function initTestCase() {
            fixture.useFakeAudio()
        }

        // The playlist the pictures show, made again after the empty panel's pictures.
        function ensure() {
            if (Audio.tracks(list).length > 0)
                return
            list = Audio.newPlaylist("Culto della domenica")
            const names = ["Preludio d'organo", "Grande è il Signore", "Santo, santo, santo",
                           "Alleluia (coro)", "Benedizione finale", "Postludio"]
            Audio.addFiles(list, names.map(n => fixture.writeTone(n + ".wav")), -1)
            tryVerify(() => Audio.tracks(list).length === names.length)
        }

        function cleanupTestCase() {
            UiState.panel = ""
            UiState.dragPayload = null
            Settings.uiTheme = "scuro"
        }

        function open(theme) {
            Settings.uiTheme = theme
            const doc = Settle.openPanel(testCase, panel, "audio")
            return doc
        }

        function close() {
            Settle.closePanel(testCase, panel)
        }

        function save(name, theme) {
            Settle.rest(testCase, desk).save(fixture.pngPath(name + "-" + theme))
        }

        function themes() {
            return [{ tag: "scuro", theme: "scuro" }, { tag: "chiaro", theme: "chiaro" }]
        }

        function test_playing_data() { return themes() }

        function test_playing(data) {
            ensure()
            Audio.play(list, Audio.tracks(list)[1].id)
            fixture.setAudioDuration(214000)
            fixture.setAudioPosition(83000)
            const doc = open(data.theme)
            tryVerify(() => findChild(doc, "track_1") !== null)
            compare(findChild(findChild(doc, "track_1"), "handleIcon").name, "play")
            save("panel-audio", data.theme)
            close()
        }

        function test_drag_data() { return themes() }

        function test_drag(data) {
            ensure()
            const doc = open(data.theme)
            const rowItem = findChild(findChild(doc, "trackList"), "track_4")
            verify(rowItem)
            const handle = findChild(rowItem, "handle")
            const start = handle.mapToItem(root, 11, 20)
            mousePress(root, start.x, start.y)
            for (let i = 1; i <= 12; ++i)
                mouseMove(root, start.x + 3 * i, start.y - 10 * i)
            tryVerify(() => doc.dropAt >= 1 && doc.dropAt <= 3)
            save("panel-audio-drag", data.theme)
            mouseRelease(root, start.x, start.y)
            tryCompare(UiState, "dragPayload", null)
            close()
        }

        function test_empty_data() { return themes() }

        function test_empty(data) {
            const keep = Audio.playlists.map(p => p.id)
            Audio.stop()
            const doc = open(data.theme)
            for (const id of keep)
                Audio.deletePlaylist(id)
            tryCompare(doc, "sel", "")
            save("panel-audio-vuoto", data.theme)
            close()
        }
    }
}
