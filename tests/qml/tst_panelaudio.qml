import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella
import "panels.js" as Panels

// The audio panel in the director window's side panel, over the real audio service on the test
// library's "playlist.json" with a player that makes no sound: the test says what it does.
PatientTestCase {
    id: testCase
    name: "PanelAudio"
    when: windowShown

    readonly property string dragKey: "application/x-quorvella-brano"
    property var window: null
    property var tones: []

    Component {
        id: controlComponent
        Control {}
    }

    SignalSpy { id: asks; target: UiState; signalName: "askText" }
    SignalSpy { id: messages; target: Audio; signalName: "message" }
    SignalSpy { id: trackEdits; target: Audio; signalName: "tracksChanged" }

    function doc() {
        return findChild(findChild(window, "sidePanel"), "panelBody").item
    }

    function part(name) {
        const found = findChild(doc(), name)
        verify(found, name)
        return found
    }

    // Menus and dialogs sit in the document's data, not among its items.
    function own(name) {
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

    function row(i) {
        const list = part("trackList")
        tryVerify(() => findChild(list, "track_" + i) !== null, 60000, "row " + i)
        const r = findChild(list, "track_" + i)
        waitForItemPolished(r)
        return r
    }

    function titles(id) {
        return Audio.tracks(id).map(t => t.titolo)
    }

    function open() {
        UiState.panel = "audio"
        const panel = findChild(window, "sidePanel")
        tryVerify(() => doc() !== null, 60000)
        waitForRest(panel)
    }

    function close() {
        UiState.panel = ""
        tryVerify(() => doc() === null, 60000)
    }

    // A playlist of WAV tracks named by the letters given ("abc" = a, b, c), made before the
    // panel opens or while it is open; waits until the background add ends.
    function playlist(name, letters) {
        const id = Audio.newPlaylist(name)
        if (letters.length > 0) {
            const urls = letters.split("").map(l => fixture.writeTone(l + ".wav"))
            Audio.addFiles(id, urls, -1)
            tryVerify(() => Audio.tracks(id).length === letters.length, 60000)
        }
        return id
    }

    function initTestCase() {
        fixture.useFakeAudio()
        window = controlComponent.createObject(testCase)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function init() {
        Settings.backgroundFadeMs = 0
        Audio.volume = 1
        // A copy of the ids: the property reads the service again at every index.
        for (const id of Audio.playlists.map(p => p.id))
            Audio.deletePlaylist(id)
        tryCompare(Audio, "importing", false)
        compare(Audio.trackId, "", JSON.stringify(Audio.playlists) + Audio.playlistId)
        fixture.setAudioState("stopped")
        fixture.setAudioDuration(0)
        fixture.setAudioPosition(0)
        UiState.dragPayload = null
        asks.clear()
        messages.clear()
        trackEdits.clear()
    }

    function cleanup() {
        for (const name of ["addMenu", "playlistMenu", "rowMenu"]) {
            const m = doc() ? own(name) : null
            if (m && m.opened)
                m.close()
        }
        if (doc())
            close()
        Panels.closeSheets(testCase, window)
        Settings.backgroundFadeMs = 900
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // One opening of the panel for the whole table: each opening costs a second of drawing.
    function test_time() {
        const cases = [
            { tag: "zero", ms: 0, text: "0:00" },
            { tag: "just under a minute", ms: 59999, text: "0:59" },
            { tag: "a minute and a half", ms: 92960, text: "1:32" },
            { tag: "past an hour", ms: (62 * 60 + 3) * 1000, text: "62:03" },
            { tag: "negative", ms: -5, text: "0:00" }
        ]
        open()
        for (const c of cases)
            compare(doc().time(c.ms), c.text, c.tag)
    }

    function test_noPlaylist() {
        open()
        compare(doc().sel, "")
        compare(doc().selInfo, null)
        compare(part("playlistChooser").displayText, "Nessuna playlist")
        verify(!part("moreButton").enabled)
        verify(!part("addTracks").enabled)
        verify(!part("repeatRow").visible)
        verify(!part("playButton").enabled)
        verify(!part("seekBar").enabled)
        compare(part("emptyText").text,
                "Crea una playlist con +, oppure trascina qui brani o una cartella dal gestore dei file.")
        compare(part("playerTitle").text, "Nessun brano")
        compare(part("playerSubtitle").text, "Doppio clic su un brano per suonarlo")

        const id = Audio.newPlaylist("Vuota")
        tryCompare(doc(), "sel", id)
        compare(part("emptyText").text,
                "Trascina qui brani o cartelle dal gestore dei file, oppure usa «Aggiungi brani…».")
        verify(part("moreButton").enabled)
        verify(part("addTracks").enabled)
        verify(part("repeatRow").visible)
        verify(!part("playButton").enabled)
    }

    // The current playlist, else the first; choosing another leaves the player alone.
    function test_showsCurrentElseFirst() {
        const first = playlist("Prima", "ab")
        const second = playlist("Seconda", "cd")
        open()
        compare(doc().sel, first)
        compare(doc().list.map(t => t.titolo), ["a", "b"])
        close()

        Audio.play(second, "")
        tryCompare(Audio, "playing", true)
        open()
        compare(doc().sel, second)
        compare(part("playlistChooser").displayText, "Seconda")
        compare(part("playlistChooser").currentIndex, 1)
        compare(part("playlistChooser").model, ["Prima  ·  2", "Seconda  ·  2"])
        verify(row(0).current)
        compare(findChild(row(0), "handleIcon").name, "play")

        part("playlistChooser").activated(0)
        compare(doc().sel, first)
        compare(doc().list.map(t => t.titolo), ["a", "b"])
        verify(Audio.playing)
        compare(part("playerTitle").text, "c")
        compare(part("playerSubtitle").text, "Seconda")
        verify(!row(0).current && !row(1).current)
        compare(findChild(row(0), "handleIcon").name, "trascina")
    }

    function test_newRenameRepeatDelete() {
        const other = playlist("Altra", "")
        open()
        entry(own("addMenu"), "newPlaylist").triggered()
        compare(asks.count, 1)
        compare(asks.signalArguments[0][0], "Nuova playlist")
        compare(asks.signalArguments[0][1], "Nome")
        compare(asks.signalArguments[0][2], "")
        asks.signalArguments[0][3]("Prova")
        Panels.closeSheets(testCase, window)
        const id = Audio.playlists[1].id
        compare(Audio.playlists[1].nome, "Prova")
        compare(doc().sel, id)
        compare(part("playlistChooser").displayText, "Prova")

        entry(own("playlistMenu"), "renamePlaylist").triggered()
        compare(asks.signalArguments[1][0], "Rinomina playlist")
        compare(asks.signalArguments[1][2], "Prova")
        asks.signalArguments[1][3]("Prova 2")
        Panels.closeSheets(testCase, window)
        compare(Audio.playlists[1].nome, "Prova 2")
        compare(part("playlistChooser").displayText, "Prova 2")

        // The stored mode is lit; each button stores its own.
        verify(findChild(doc(), "repeat_no").on)
        for (const mode of ["playlist", "brano", "no"]) {
            mouseClick(part("repeat_" + mode))
            compare(Audio.playlists[1].ripeti, mode)
            for (const other of ["no", "playlist", "brano"])
                compare(part("repeat_" + other).on, other === mode, other)
        }

        const sub = entry(own("playlistMenu"), "deleteMenu").subMenu
        const confirm = entry(sub, "confirmDelete")
        compare(confirm.text, "Sì, elimina «Prova 2» (i brani restano sul disco)")
        confirm.triggered()
        compare(Audio.playlists.length, 1)
        compare(doc().sel, other)
        compare(confirm.text, "Sì, elimina «Altra» (i brani restano sul disco)")
        confirm.triggered()
        compare(Audio.playlists.length, 0)
        compare(doc().sel, "")
        compare(part("playlistChooser").displayText, "Nessuna playlist")
    }

    // Six tracks a..f; a track dragged to a point of the list (list coordinates). Row i's top is
    // at 2 + 42 i (the bar's room above the first row, 2 px between 40 px rows).
    function test_reorder_data() {
        const upper = i => 2 + 42 * i + 10
        return [
            { tag: "third onto the sixth's upper half", from: 2, y: upper(5), bar: 5,
              order: "abdecf" },
            { tag: "onto its own upper half", from: 2, y: upper(2), bar: 2, order: "abcdef" },
            { tag: "onto its own lower half", from: 2, y: upper(2) + 20, bar: 3, order: "abcdef" },
            { tag: "onto the next row's upper half", from: 2, y: upper(3), bar: 3,
              order: "abcdef" },
            { tag: "first below the last row", from: 0, y: 2 + 42 * 6 + 30, bar: -1,
              order: "bcdefa" },
            { tag: "fourth onto the first's upper half", from: 3, y: upper(0), bar: 0,
              order: "dabcef" },
            { tag: "into the gap between the fourth and fifth", from: 0, y: 42 * 4 + 1, bar: 4,
              order: "bcdaef" }
        ]
    }

    function test_reorder(data) {
        const id = playlist("Sei", "abcdef")
        open()
        const list = part("trackList")
        const tracks = Audio.tracks(id)
        trackEdits.clear()
        const drag = fixture.beginDrag(list, 100, 30, [dragKey],
                                       { "tipo": "brano", "id": tracks[data.from].id }, true)
        verify(drag)
        fixture.moveDrag(drag, list, 100, data.y)
        const at = data.bar >= 0 ? data.bar : 6
        compare(doc().dropAt, at)
        const bar = part("dropBar")
        compare(bar.visible, data.bar >= 0)
        if (data.bar >= 0) {
            const top = row(data.bar).mapToItem(bar.parent, 0, 0).y
            compare(bar.y, top - 2)
            compare(bar.width, list.width)
        }
        fixture.endDrag(drag, true)
        compare(doc().dropAt, -1)
        compare(UiState.dragPayload, null)
        tryCompare(trackEdits, "count", data.order === "abcdef" ? 0 : 1)
        wait(0)
        compare(trackEdits.count, data.order === "abcdef" ? 0 : 1)
        compare(titles(id).join(""), data.order)
        compare(doc().list.map(t => t.titolo).join(""), data.order)
    }

    // The handle itself: the row's copy follows on the vertical axis and lands under its centre.
    function test_handleDrag() {
        const id = playlist("Sei", "abcdef")
        open()
        trackEdits.clear()
        const handle = findChild(row(0), "handle")
        const copy = findChild(row(0), "dragCopy")
        mousePress(handle, 11, 20)
        for (let dy = 10; dy <= 42 * 3; dy += 10)
            mouseMove(handle, 11 + dy / 4, 20 + dy)
        mouseMove(handle, 40, 20 + 42 * 3 - 10)
        tryVerify(() => copy.Drag.active)
        compare(UiState.dragPayload, { "tipo": "brano", "id": Audio.tracks(id)[0].id })
        compare(copy.x, 0)
        tryCompare(doc(), "dropAt", 3)
        mouseRelease(handle, 40, 20 + 42 * 3 - 10)
        compare(UiState.dragPayload, null)
        tryCompare(trackEdits, "count", 1)
        compare(titles(id).join(""), "bcadef")
        const again = findChild(row(0), "dragCopy")
        compare(again.y, 0)
        verify(!again.visible)

        // A press and release without a drag clears the payload as well.
        UiState.dragPayload = { "tipo": "canzone", "id": "x" }
        mouseClick(findChild(row(0), "handle"))
        compare(UiState.dragPayload, null)
    }

    function test_filesDroppedWithoutPlaylist() {
        open()
        const urls = [fixture.writeTone("uno.wav"), fixture.writeTone("due.wav")]
        const list = part("trackList")
        verify(fixture.fileDrag(list, 100, 100, urls))
        verify(fixture.fileDrop())
        compare(Audio.playlists.length, 1)
        compare(Audio.playlists[0].nome, "Playlist")
        compare(doc().sel, Audio.playlists[0].id)
        tryVerify(() => doc().list.length === 2, 60000)
        compare(doc().list.map(t => t.titolo), ["uno", "due"])
        compare(doc().dropAt, -1)
    }

    function test_filesDroppedOnARow() {
        const id = playlist("Quattro", "abcd")
        open()
        const list = part("trackList")
        const urls = [fixture.writeTone("x.wav"), fixture.writeTone("y.wav")]
        verify(fixture.fileDrag(list, 100, 2 + 42 * 2 + 10, urls))
        compare(doc().dropAt, 2)
        verify(fixture.fileDrop())
        tryVerify(() => doc().list.length === 6, 60000)
        compare(titles(id).join(""), "abxycd")

        // The dialog appends.
        const dialog = own("tracksDialog")
        mouseClick(part("addTracks"))
        tryCompare(dialog, "visible", true)
        dialog.selectedFile = fixture.writeTone("z.wav")
        dialog.accepted()
        dialog.close()
        tryVerify(() => doc().list.length === 7, 60000)
        compare(titles(id).join(""), "abxycdz")

        // Only files that are not audio: the list stays, the service says why.
        messages.clear()
        verify(fixture.fileDrag(list, 100, 20, [fixture.writeFile("note.txt", "x")]))
        verify(fixture.fileDrop())
        tryVerify(() => messages.count > 0, 60000)
        tryCompare(Audio, "importing", false)
        compare(titles(id).join(""), "abxycdz")
        compare(doc().list.length, 7)
    }

    function test_missingTrackAndLearnedDuration() {
        const id = playlist("Due", "ab")
        verify(fixture.removeFile("b.wav"))
        open()
        compare(findChild(row(1), "trackTime").text, "mancante")
        compare(findChild(row(1), "trackTime").color, Tema.warn)
        compare(findChild(row(1), "trackTitle").color, Tema.warn)
        compare(findChild(row(0), "trackTitle").color, Tema.gInk)
        // A new track shows its time once the player has learned it.
        compare(findChild(row(0), "trackTime").text, "")
        mouseDoubleClickSequence(findChild(row(0), "rowArea"), 50, 20)
        compare(Audio.trackId, Audio.tracks(id)[0].id)
        fixture.setAudioDuration(92960)
        tryCompare(findChild(row(0), "trackTime"), "text", "1:32")
        compare(part("total").text, "1:32")
    }

    function test_transport() {
        const shown = playlist("Mostrata", "ab")
        const other = playlist("Altra", "c")
        open()
        compare(doc().sel, shown)
        const play = part("playButton")
        verify(play.enabled)
        verify(!part("stopButton").enabled)
        verify(!part("prevButton").enabled && !part("nextButton").enabled)

        // No current track: the shown playlist's first.
        mouseClick(play)
        compare(Audio.trackId, Audio.tracks(shown)[0].id)
        verify(Audio.playing)
        compare(play.iconName, "pausa")
        compare(part("playerTitle").text, "a")
        compare(part("playerSubtitle").text, "Mostrata")
        compare(part("miniPlayer").border.color, Tema.gInk)
        verify(row(0).current)

        mouseClick(play)
        verify(!Audio.playing)
        compare(play.iconName, "play")
        compare(part("miniPlayer").border.color, Tema.gLine)
        mouseClick(play)
        verify(Audio.playing)
        const sources = fixture.audioSources().length

        // Stopped, then played again from the start, while another playlist is shown.
        mouseClick(part("stopButton"))
        verify(!Audio.playing)
        compare(part("playerTitle").text, "a")
        verify(part("nextButton").enabled)
        part("playlistChooser").activated(1)
        compare(doc().sel, other)
        mouseClick(play)
        verify(Audio.playing)
        compare(Audio.playlistId, shown)
        compare(fixture.audioSources().length, sources + 1)

        // Removing the playing track stops it.
        part("playlistChooser").activated(0)
        mouseMove(findChild(row(0), "rowArea"), 50, 20)
        const remove = findChild(row(0), "removeButton")
        tryCompare(remove, "visible", true)
        mouseClick(remove)
        verify(!Audio.playing)
        compare(titles(shown), ["b"])
        compare(part("playerTitle").text, "Nessun brano")
        compare(part("playerSubtitle").text, "Mostrata")

        // Deleting the playing playlist stops it.
        mouseDoubleClickSequence(findChild(row(0), "rowArea"), 50, 20)
        verify(Audio.playing)
        compare(part("playerTitle").text, "b")
        Audio.deletePlaylist(shown)
        verify(!Audio.playing)
        compare(part("playerTitle").text, "Nessun brano")
        compare(part("playerSubtitle").text, "Doppio clic su un brano per suonarlo")
        compare(doc().sel, other)
    }

    function test_rowMenu() {
        const id = playlist("Tre", "abc")
        open()
        const menu = own("rowMenu")
        mouseClick(findChild(row(1), "rowArea"), 50, 20, Qt.RightButton)
        tryCompare(menu, "opened", true)
        entry(menu, "playTrack").triggered()
        compare(Audio.trackId, Audio.tracks(id)[1].id)
        menu.close()
        // A single click does nothing.
        mouseClick(findChild(row(2), "rowArea"), 50, 20)
        compare(Audio.trackId, Audio.tracks(id)[1].id)
        mouseClick(findChild(row(2), "rowArea"), 50, 20, Qt.RightButton)
        entry(menu, "removeTrack").triggered()
        compare(titles(id), ["a", "b"])
    }

    function test_fadingStop_data() {
        return [
            { tag: "fade", fade: 900 },
            { tag: "fade cut short", fade: 900, twice: true },
            { tag: "no fade", fade: 0 }
        ]
    }

    function test_fadingStop(data) {
        Settings.backgroundFadeMs = data.fade
        playlist("Una", "a")
        open()
        const stop = part("stopButton")
        compare(stop.ToolTip.text, "Stop sfumato (%1 ms, come la dissolvenza dello sfondo) · di nuovo: subito"
                                   .arg(data.fade))
        mouseClick(part("playButton"))
        verify(Audio.playing)
        mouseClick(stop)
        if (data.fade > 0) {
            const began = Date.now()
            verify(Audio.fading)
            verify(Audio.playing)
            compare(part("playerSubtitle").text, "in dissolvenza…")
            compare(part("playButton").iconName, "pausa")
            verify(stop.enabled)
            if (data.twice) {
                mouseClick(stop)
            } else {
                tryCompare(Audio, "fading", false, 60000)
                verify(Date.now() - began >= 850, "the fade took " + (Date.now() - began))
            }
        }
        verify(!Audio.fading)
        verify(!Audio.playing)
        compare(part("playerSubtitle").text, "Una")
        verify(!stop.enabled)
    }

    function test_seekBar() {
        playlist("Una", "a")
        open()
        const seek = part("seekBar")
        verify(!seek.enabled)
        compare(seek.to, 1)
        mouseClick(part("playButton"))
        fixture.setAudioDuration(200000)
        fixture.setAudioPosition(20000)
        verify(seek.enabled)
        compare(seek.to, 200000)
        compare(seek.value, 20000)
        compare(part("elapsed").text, "0:20")
        compare(part("total").text, "3:20")

        const before = fixture.audioSeeks().length
        mousePress(seek, seek.width / 2, seek.height / 2)
        verify(seek.pressed)
        const held = seek.value
        mouseMove(seek, seek.width / 2 + 20, seek.height / 2)
        mouseMove(seek, seek.width / 2 + 40, seek.height / 2)
        const seeks = fixture.audioSeeks()
        verify(seeks.length >= before + 2, seeks)
        compare(seeks[seeks.length - 1], Math.round(seek.value))
        const moved = seek.value
        verify(moved > held)
        // Held still: the position does not move it.
        fixture.setAudioPosition(1000)
        compare(seek.value, moved)
        mouseRelease(seek, seek.width / 2 + 40, seek.height / 2)
        fixture.setAudioPosition(5000)
        compare(seek.value, 5000)
    }

    function test_volumeStaysInRange() {
        open()
        const volume = part("volume")
        mouseClick(volume, volume.width - 1, volume.height / 2)
        mousePress(volume, volume.width - 2, volume.height / 2)
        mouseMove(volume, volume.width + 200, volume.height / 2)
        mouseRelease(volume, volume.width + 200, volume.height / 2)
        compare(Audio.volume, 1)
        mousePress(volume, 2, volume.height / 2)
        mouseMove(volume, -300, volume.height / 2)
        mouseRelease(volume, -300, volume.height / 2)
        compare(Audio.volume, 0)
        mouseClick(volume, volume.width / 2, volume.height / 2)
        verify(Audio.volume > 0.3 && Audio.volume < 0.7, Audio.volume)
        compare(volume.value, Audio.volume)
    }

    // A playlist file that is read only when the test lets it: the import runs meanwhile.
    function test_importsAndTheAddMenu() {
        const chosen = playlist("Scelta", "a")
        const other = playlist("Altra", "b")
        open()
        const add = own("addMenu")
        compare(entry(add, "fromFolder").text, "Da una cartella di brani…")
        // A list on a disk that does not answer yet.
        verify(fixture.writeFile("attesa.m3u", Audio.tracks(chosen)[0].file + "\n") !== "")
        const list = fixture.holdReadsAt("attesa.m3u")
        const dialog = own("importDialog")
        entry(add, "importList").triggered()
        tryCompare(dialog, "visible", true)
        dialog.selectedFile = list
        dialog.accepted()
        dialog.close()
        tryCompare(Audio, "importing", true)
        compare(entry(add, "fromFolder").text, "Lettura dei brani in corso…")
        verify(!entry(add, "fromFolder").enabled)
        verify(!entry(add, "importList").enabled)
        verify(entry(add, "newPlaylist").enabled)
        verify(part("addTracks").enabled)
        // Drops stay open.
        verify(fixture.fileDrag(part("trackList"), 100, 100, [fixture.writeTone("c.wav")]))
        fixture.fileDragLeave()

        part("playlistChooser").activated(1)
        compare(doc().sel, other)
        fixture.letReadsGo()
        tryCompare(Audio, "importing", false, 20000)
        compare(Audio.playlists.length, 3)
        compare(doc().sel, Audio.playlists[2].id)
        compare(Audio.playlists[2].nome, "attesa")
        compare(doc().list.map(t => t.titolo), ["a"])
        compare(entry(add, "fromFolder").text, "Da una cartella di brani…")

        // A folder made a playlist is shown too.
        const folder = fixture.makeFolder("cartella")
        fixture.writeTone("cartella/z.wav")
        part("playlistChooser").activated(0)
        compare(doc().sel, chosen)
        const folders = own("folderDialog")
        entry(add, "fromFolder").triggered()
        tryCompare(folders, "visible", true)
        folders.selectedFolder = folder
        folders.accepted()
        folders.close()
        tryVerify(() => Audio.playlists.length === 4 && doc().sel === Audio.playlists[3].id, 60000,
                  JSON.stringify(Audio.playlists) + " " + doc().sel + " " + folders.selectedFolder
                  + " " + JSON.stringify(messages.signalArguments))
        compare(Audio.playlists[3].nome, "cartella")
        compare(doc().list.map(t => t.titolo), ["z"])
    }

    function test_badInput() {
        const longName = "N".repeat(10000)
        const id = playlist(longName, "")
        open()
        compare(Audio.playlists[0].nome, longName)
        const chooser = part("playlistChooser")
        compare(chooser.displayText, longName)
        verify(chooser.contentItem.truncated)

        // A text renamed ".mp3" is listed; played, the service says it is unreadable.
        Audio.addFiles(id, [fixture.writeFile("finto.mp3", "non audio")], -1)
        tryVerify(() => doc().list.length === 1, 60000)
        compare(doc().list[0].titolo, "finto")
        mouseDoubleClickSequence(findChild(row(0), "rowArea"), 50, 20)
        compare(part("playerSubtitle").text, longName)
        verify(part("playerSubtitle").truncated)
        messages.clear()
        verify(fixture.reportAudioStatus("Invalid"))
        compare(messages.count, 1)
        compare(messages.signalArguments[0][0], "Brano non leggibile: finto")
    }
}
