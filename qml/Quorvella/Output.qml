import QtQuick
import QtQuick.Window
import Quorvella

// The audience window: the program as a 16:9 picture centred in a window of any shape, black
// bands around it. The output manager shows, hides and places it; the start-up sets showStats
// and continuous once.
Window {
    id: root

    property bool showStats: false
    property bool continuous: false
    readonly property alias backgroundShowing: program.backgroundShowing
    // False holds back the drawing of the next take's slide; the start-up lets it go once the
    // director window stands whole.
    property bool warmUp: true
    // The first take will find what it draws already made.
    readonly property bool ready: warmUp && program.ready

    title: qsTr("Brevano · Pubblico")
    color: "black"

    // Real numbers, not whole pixels: centred anchors would round the bands.
    ProgramView {
        id: program
        objectName: "program"
        width: Math.min(root.width, 16 / 9 * root.height)
        height: 9 / 16 * width
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        // Nothing of the program, an element beyond the canvas for one, draws into the bands.
        clip: true
        // Failures are reported only while the audience can see them.
        reportFailures: root.visible
        warmUp: root.warmUp
    }

    // Changing on every frame keeps the scene drawing at the screen's rate while continuous.
    Rectangle {
        objectName: "frameToggle"
        width: 1
        height: 1
        color: "black"
        opacity: frames.currentFrame % 2 ? 0.99 : 1

        FrameAnimation {
            id: frames
            running: root.continuous
        }
    }

    Text {
        objectName: "stats"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 12
        visible: root.showStats
        color: "#7CFFB2"
        font.family: Tema.mono
        font.pixelSize: 14
        text: Perf.fps.toFixed(1) + " fps · " + qsTr("saltati") + " " + Perf.dropped
    }
}
