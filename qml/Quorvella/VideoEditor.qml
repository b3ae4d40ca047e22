import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Quorvella

// Which part of a video slide goes on air and whether it repeats. The points live here until
// "Salva", which stores them in the slide's own style as "inizio", "fine" and "loop".
Sheet {
    id: editor

    property string itemUid: ""
    property string key: ""
    property var slide: ({})
    property int cutIn: 0
    property int cutOut: 0
    property bool loop: false
    // The length of the media now set: the player keeps an earlier video's length until the
    // next one has loaded, and a file it cannot read has none.
    readonly property bool loaded: player.mediaStatus === MediaPlayer.LoadedMedia
                                   || player.mediaStatus === MediaPlayer.BufferingMedia
                                   || player.mediaStatus === MediaPlayer.BufferedMedia
                                   || player.mediaStatus === MediaPlayer.EndOfMedia
    readonly property int dur: loaded && player.duration > 0 ? player.duration : 0
    readonly property int outEff: cutOut > 0 ? cutOut : dur
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
    // The family the time text asks for is a Mac one; elsewhere the system's monospace.
    readonly property string monoFamily: Qt.fontFamilies().indexOf("Menlo") >= 0 ? "Menlo"
                                                                                  : "DejaVu Sans Mono"

    property alias player: player

    function show(uid, k) {
        itemUid = uid
        key = k
        const i = Show.slides.indexOfKey(k)
        slide = i >= 0 ? Show.slides.get(i) : ({})
        const style = slide.stile ? slide.stile : ({})
        cutIn = Number(style.inizio) > 0 ? Number(style.inizio) : 0
        cutOut = Number(style.fine) > 0 ? Number(style.fine) : 0
        loop = style.loop === true
        Show.setVideoSource(player, slide.media ? String(slide.media) : "")
        open()
    }

    // Minutes, a colon and the seconds with one decimal, as in 1:05.4.
    function time(ms) {
        const tenths = Math.max(0, Math.round(Number(ms) / 100)) || 0
        const minutes = Math.floor(tenths / 600)
        const seconds = ((tenths % 600) / 10).toFixed(1)
        return minutes + ":" + (seconds.length < 4 ? "0" + seconds : seconds)
    }

    function save() {
        const stored = slide.stile ? slide.stile : ({})
        const style = Object.assign({}, stored)
        if (cutIn > 0)
            style.inizio = cutIn
        else
            delete style.inizio
        // Without a known length nothing says where the end is: a stored out point the operator
        // left alone stays as it was.
        if (dur === 0 && cutOut > 0 && cutOut === Number(stored.fine))
            style.fine = stored.fine
        else if (cutOut > 0 && cutOut < dur - 50)
            style.fine = cutOut
        else
            delete style.fine
        if (loop)
            style.loop = true
        else
            delete style.loop
        Show.editSlide(itemUid, key, slide.testo ? String(slide.testo) : "", style)
        close()
    }

    function wholeVideo() {
        cutIn = 0
        cutOut = 0
        loop = false
    }

    function xOf(ms) {
        return dur > 0 ? ms / dur * timeline.width : 0
    }

    function timeAt(x) {
        return Math.round(Math.min(Math.max(x, 0), timeline.width) / Math.max(1, timeline.width) * dur)
    }

    function seek(ms) {
        player.position = Math.max(0, ms)
    }

    function dragIn(x) {
        cutIn = Math.min(timeAt(x), outEff - 200)
        seek(cutIn)
    }

    function dragOut(x) {
        cutOut = Math.max(timeAt(x), cutIn + 200)
        // 1.5 s before the out point, but not before the in point.
        seek(Math.max(cutIn, outEff - 1500))
    }

    function startHere() {
        cutIn = Math.min(player.position, outEff - 200)
    }

    function endHere() {
        cutOut = Math.max(player.position, cutIn + 200)
    }

    function toggle() {
        if (playing) {
            player.pause()
            return
        }
        if (player.position < cutIn || player.position >= outEff - 50)
            seek(cutIn)
        player.play()
    }

    width: Math.min(820, (parent ? parent.width : 900) - 80)
    title: qsTr("Video della slide")

    onClosed: {
        player.stop()
        Show.setVideoSource(player, "")
    }

    RoundClip {
        objectName: "preview"
        Layout.fillWidth: true
        Layout.preferredHeight: width * 9 / 16
        radius: 8
        color: "black"

        VideoOutput {
            id: output
            objectName: "previewVideo"
            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectFit
        }
    }

    Item {
        id: timeline
        objectName: "timeline"
        Layout.fillWidth: true
        Layout.preferredHeight: 34

        Rectangle {
            objectName: "track"
            width: parent.width
            height: 8
            radius: 4
            anchors.verticalCenter: parent.verticalCenter
            color: Tema.hi
        }

        Rectangle {
            objectName: "chosenPart"
            x: editor.xOf(editor.cutIn)
            width: Math.max(2, editor.xOf(editor.outEff) - editor.xOf(editor.cutIn))
            height: 8
            radius: 4
            anchors.verticalCenter: parent.verticalCenter
            color: Tema.acc
        }

        MouseArea {
            objectName: "timelineArea"
            anchors.fill: parent
            onClicked: mouse => editor.seek(editor.timeAt(mouse.x))
        }

        Rectangle {
            objectName: "playhead"
            x: editor.xOf(player.position) - 1
            width: 2
            height: parent.height
            color: Tema.ink
        }

        Handle {
            objectName: "inHandle"
            at: editor.xOf(editor.cutIn)
            onDragged: x => editor.dragIn(x)
        }

        Handle {
            objectName: "outHandle"
            at: editor.xOf(editor.outEff)
            onDragged: x => editor.dragOut(x)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Btn {
            objectName: "playButton"
            iconName: editor.playing ? "pausa" : "play"
            text: editor.playing ? qsTr("Pausa") : qsTr("Prova")
            onClicked: editor.toggle()
        }

        Text {
            objectName: "timeText"
            text: editor.time(player.position) + " / " + editor.time(editor.dur)
            color: Tema.mut
            font.pixelSize: Tema.fsSmall
            font.family: editor.monoFamily
        }

        Item { Layout.fillWidth: true }

        Btn {
            objectName: "startHere"
            text: qsTr("Inizio qui")
            onClicked: editor.startHere()
        }

        Btn {
            objectName: "endHere"
            text: qsTr("Fine qui")
            onClicked: editor.endHere()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        CheckBox {
            objectName: "loopBox"
            text: qsTr("Ripeti in loop la parte scelta")
            checked: editor.loop
            onToggled: editor.loop = checked
        }

        Item { Layout.fillWidth: true }

        Text {
            objectName: "partText"
            text: qsTr("Parte scelta: %1 → %2 (%3)").arg(editor.time(editor.cutIn))
                  .arg(editor.time(editor.outEff)).arg(editor.time(editor.outEff - editor.cutIn))
            color: Tema.ink
            font.pixelSize: Tema.fsSmall
            font.family: Tema.font
        }
    }

    MediaPlayer {
        id: player
        onMediaStatusChanged: {
            // A stop reports the media loaded again: only an open sheet prepares its preview.
            if (mediaStatus !== MediaPlayer.LoadedMedia || !editor.visible)
                return
            // Paused rather than stopped, so the preview shows a picture where it stands.
            if (playbackState === MediaPlayer.StoppedState)
                pause()
            if (editor.cutIn > 0)
                editor.seek(editor.cutIn)
        }
        onPositionChanged: function(position) {
            if (!editor.playing || editor.outEff <= 0 || position < editor.outEff)
                return
            if (editor.loop)
                editor.seek(editor.cutIn)
            else
                pause()
        }
        Component.onDestruction: Show.releaseVideo(player)
    }

    // The preview's sound, only where it has a device to go to.
    PlayerVideo {
        player: player
        output: output
    }

    PlayerSound {
        id: sound
        objectName: "sound"
        player: player
    }

    buttons: [
        Btn {
            objectName: "saveButton"
            text: qsTr("Salva")
            tint: Tema.acc
            textColor: Tema.onAcc
            onClicked: editor.save()
        },
        Btn {
            objectName: "cancelButton"
            text: qsTr("Annulla")
            onClicked: editor.close()
        },
        Btn {
            objectName: "wholeButton"
            text: qsTr("Tutto il video")
            onClicked: editor.wholeVideo()
        }
    ]

    // A point's handle, centred on it; its grab area reaches 6 px beyond each side.
    component Handle: Rectangle {
        id: handle
        property real at: 0
        signal dragged(real x)

        x: at - width / 2
        width: 14
        height: 28
        radius: 4
        anchors.verticalCenter: parent.verticalCenter
        color: "white"
        border.width: 2
        border.color: Tema.acc

        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.SizeHorCursor
            preventStealing: true
            onPositionChanged: mouse => {
                if (pressed)
                    handle.dragged(mapToItem(handle.parent, mouse.x, mouse.y).x)
            }
        }
    }
}
