import QtQuick
import QtQuick.Window
import QtTest
import ".."
import Quorvella

// The program as the network output renders it off screen (OpenGL here), next to the same view
// on screen: the pictures are kept as network-*.png.
Rectangle {
    id: root
    width: 480
    height: 270
    color: "#808080"

    Component {
        id: programComponent
        ProgramView {
            width: 480
            height: 270
        }
    }

    PatientTestCase {
        name: "NetworkView"
        when: windowShown

        readonly property var networkProgram: ({ followOutputOn: false, playMedia: true,
                                                  playAudio: false, showInputs: false })

        function init() {
            if (Live.logoOn)
                fixture.toggleLogo()
            fixture.clearText()
            fixture.clearBackground()
        }

        // A slide whose template puts a dark square in the top-left corner, over a picture.
        function test_programOverAPicture() {
            fixture.setBackground("rete", fixture.writePicture("rete.png", 64, 36))
            fixture.showText({ key: "a", testo: "Rete", tipoMedia: "", media: "",
                               template: { canvas: [1920, 1080],
                                           elementi: [{ tipo: "rettangolo", x: 0, y: 0,
                                                        w: 480, h: 270, colore: "#112233" }] } })
            const shot = fixture.renderOffscreen("ProgramView", networkProgram, 480, 270,
                                                 "network-program")
            verify(shot.ready, shot.error)
            compare(shot.error, "")
            compare(shot.corner, "#ff112233")
            compare(shot.centre, "#ff008080")

            const onScreen = createTemporaryObject(programComponent, root, networkProgram)
            verify(onScreen)
            tryCompare(onScreen, "backgroundShowing", true, 60000)
            // The picture fades in: wait until the window shows what the off-screen scene drew.
            let grab = null
            tryVerify(() => {
                grab = grabImage(onScreen)
                return Qt.colorEqual(grab.pixel(0, 0), shot.corner)
                        && Qt.colorEqual(grab.pixel(240, 135), shot.centre)
            }, 60000, "the on-screen view matches the off-screen one")
            grab.save(fixture.pngPath("network-program-on-screen"))
            verify(Qt.colorEqual(grab.pixel(0, 0), shot.corner), String(grab.pixel(0, 0)))
            verify(Qt.colorEqual(grab.pixel(240, 135), shot.centre), String(grab.pixel(240, 135)))
        }

        function test_logoCoverGoesOut() {
            fixture.toggleLogo()
            const shot = fixture.renderOffscreen("ProgramView", networkProgram, 480, 270,
                                                 "network-logo")
            verify(shot.ready, shot.error)
            compare(shot.corner, "#ff0b0c0e")
        }

        function test_uncoveredIsTransparent() {
            const shot = fixture.renderOffscreen("ProgramView", networkProgram, 480, 270,
                                                 "network-empty")
            verify(shot.ready, shot.error)
            compare(shot.corner, "#00000000")
        }
    }
}
