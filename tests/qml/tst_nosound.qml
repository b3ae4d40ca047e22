import QtQuick
import QtMultimedia
import QtTest
import Quorvella

// Media with a sound track on the system's own audio outputs, which a build machine does not
// have: a playlist's tracks, a slide video on air and the video editor's "Prova" each play for a
// few seconds. The process stays up, the tracks move on, the pictures move, and the operator is
// told at most once that nothing sounds.
Item {
    id: root

    width: 1000
    height: 800

    property int notices: 0
    property string notice: ""
    // Without a device, told once over all three; with one, never.
    readonly property int expected: UsciteAudio.available ? 0 : 1

    Connections {
        target: UsciteAudio
        function onNotice(text) {
            root.notices += 1
            root.notice = text
        }
    }

    Component {
        id: slideComponent
        SlideView {}
    }

    VideoEditor { id: editor }

    SignalSpy {
        id: frames
        signalName: "videoFrameChanged"
    }

    PatientTestCase {
        name: "NoSound"
        when: windowShown

        function checkNotice() {
            compare(root.notices, root.expected)
            if (root.expected > 0)
                compare(root.notice,
                        "Nessuna uscita audio: la musica e l'audio dei video non si sentono")
        }

        // The frames a video output is given go on changing.
        function picturesMove(output) {
            frames.clear()
            frames.target = output.videoSink
            tryVerify(() => frames.count >= 10, 20000, "the pictures move")
            frames.target = null
        }

        function test_1_playlistPlaysThrough() {
            const id = Audio.newPlaylist("Senza uscita")
            Audio.addFiles(id, [fixture.writeEncodedTone("uno.mp3"),
                                fixture.writeEncodedTone("due.mp3")], -1)
            tryVerify(() => Audio.tracks(id).length === 2, 10000)
            const tracks = Audio.tracks(id)

            Audio.play(id, "")
            tryVerify(() => Audio.playing && Audio.position > 300, 20000, "the first track plays")
            tryCompare(Audio, "trackId", tracks[1].id, 20000, "the playlist moves on")
            tryVerify(() => Audio.playing && Audio.position > 300, 20000, "the second one plays")
            tryCompare(Audio, "playing", false, 20000, "the last track ends")
            compare(Audio.trackId, tracks[1].id)
            checkNotice()
        }

        function test_2_slideVideoPlaysOnAir() {
            const url = fixture.writeSoundVideo("con-audio.avi", 100)
            const view = createTemporaryObject(slideComponent, root,
                                               { width: 320, height: 180, playMedia: true,
                                                 content: { tipoMedia: "video", media: url } })
            verify(view)
            const output = findChild(view, "player")
            verify(output)
            tryCompare(output.guard, "everPlayed", true, 10000)
            compare(output.sound.sounding, UsciteAudio.available)
            picturesMove(output)
            tryVerify(() => output.player.position > 2000, 20000, "it plays for seconds")
            compare(output.guard.broken, false)
            checkNotice()
        }

        function test_3_videoEditorTrial() {
            fixture.writeSoundVideo("media/prova-audio.avi", 100)
            Show.selectItem("L1")
            fixture.addFreeSlide(0, "L1", "va", "video", "", "media/prova-audio.avi")
            editor.show("L1", "L1/va")
            tryCompare(editor, "opened", true)
            tryVerify(() => editor.dur > 3000, 10000, "the clip's length is known")
            const button = findChild(editor.contentItem, "playButton")
            verify(button)
            mouseClick(button)
            tryCompare(button, "text", "Pausa", 20000)
            const player = editor.player
            picturesMove(findChild(editor.contentItem, "previewVideo"))
            tryVerify(() => player.position > 2000, 20000, "the preview plays for seconds")
            checkNotice()
            editor.close()
            while (Show.canUndo)
                Show.undo()
        }
    }
}
