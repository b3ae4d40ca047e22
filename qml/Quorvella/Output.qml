import QtQuick
import QtQuick.Window
import Quorvella

// The audience window. The output manager shows, hides and places it; the start-up sets
// showStats and continuous once.
Window {
    id: root

    property bool showStats: false
    property bool continuous: false

    title: qsTr("Brevano · Pubblico")
    color: "black"

    // Changing on every frame keeps the scene drawing at the screen's rate while continuous.
    Rectangle {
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
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 12
        visible: root.showStats
        color: "#7CFFB2"
        font.family: "Menlo"
        font.pixelSize: 14
        text: Perf.fps.toFixed(1) + " fps · " + qsTr("saltati") + " " + Perf.dropped
    }
}
