import QtQuick
import QtQuick.Window
import QtTest
import Quorvella

// The program view as the network output makes it: its slide videos play without sound, since
// the network sender carries none and a second player would double the room's.
PatientTestCase {
    id: testCase
    name: "NetworkView"
    when: windowShown

    Window {
        id: ground
        width: 320
        height: 180
        visible: true
    }

    Component {
        id: programComponent
        ProgramView {
            width: 320
            height: 180
        }
    }

    Component {
        id: slideComponent
        SlideView {
            width: 320
            height: 180
        }
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function test_programViewPassesTheSoundOn_data() {
        return [
            { tag: "the audience window", props: {}, audio: true },
            { tag: "the network output", audio: false,
              props: { followOutputOn: false, playMedia: true, playAudio: false,
                       showInputs: false } }
        ]
    }

    function test_programViewPassesTheSoundOn(data) {
        const view = createTemporaryObject(programComponent, ground.contentItem, data.props)
        verify(view)
        const text = part(view, "text")
        compare(text.playAudio, data.audio)
        compare(part(text, "sa").playAudio, data.audio)
        compare(part(text, "sb").playAudio, data.audio)
    }

    function test_slideVideoIsMutedWithoutSound_data() {
        return [
            { tag: "with sound", playAudio: true },
            { tag: "without sound", playAudio: false }
        ]
    }

    function test_slideVideoIsMutedWithoutSound(data) {
        const url = fixture.writeVideo("muta.avi")
        const view = createTemporaryObject(slideComponent, ground.contentItem, {
            playMedia: true, playAudio: data.playAudio,
            content: { tipoMedia: "video", media: url } })
        verify(view)
        const output = part(view, "player")
        // Without sound the player holds no output at all (a muted one still opens a sink); with
        // sound, one only where the system has a device for it.
        const sounding = data.playAudio && UsciteAudio.available
        compare(output.player.audioOutput !== null, sounding)
        compare(output.sound.sounding, sounding)
        tryCompare(output.guard, "everPlayed", true, 10000)
    }
}
