import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Quorvella

// Which part of a video slide goes on air and whether it repeats: the cut and the loop come from
// the slide's own style.
Sheet {
    id: editor

    property string itemUid: ""
    property string key: ""
    property var slide: ({})
    property real cutIn: 0
    property real cutOut: 0
    property bool loop: false

    function show(uid, k) {
        itemUid = uid
        key = k
        const rows = Show.slides
        slide = rows.get(rows.indexOfKey(k))
        const style = slide.stile || {}
        cutIn = Number(style.inizio || 0)
        cutOut = Number(style.fine || 0)
        loop = style.loop === true
        Show.setVideoSource(player, slide.media || "")
        open()
    }

    width: 640
    title: qsTr("Video della slide")

    onClosed: player.stop()

    RoundClip {
        Layout.fillWidth: true
        Layout.preferredHeight: width * 9 / 16
        radius: 8
        color: "black"

        VideoOutput {
            id: output
            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectFit
        }
    }

    MediaPlayer {
        id: player
        videoOutput: output
        audioOutput: AudioOutput {}
    }

    buttons: [
        Btn {
            text: qsTr("Chiudi")
            onClicked: editor.close()
        }
    ]
}
