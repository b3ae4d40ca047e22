import QtQuick
import QtMultimedia
import Quorvella

// One slide: the template's canvas scaled uniformly into the view and centred, the template's
// elements and then the slide's own on it; or, for a media slide, its picture or video over the
// whole view. Only where the slide goes on air (playMedia) does a video play.
Item {
    id: view

    property var template: ({})
    property var content: ({})
    property bool onLight: false
    property bool playMedia: false
    // Off where another player already gives the room its sound.
    property bool playAudio: true
    property bool mediaActive: true
    property bool showInputs: true
    // False leaves the texts' shadows out (see TemplateElement.shadows).
    property bool shadows: true

    readonly property var slide: content ? content : ({})
    readonly property string mediaType: slide.tipoMedia ? String(slide.tipoMedia) : ""
    readonly property string mediaUrl: slide.media ? String(slide.media) : ""
    readonly property var cut: slide.stile ? slide.stile : ({})
    readonly property int cutIn: Number(cut.inizio) > 0 ? Number(cut.inizio) : 0
    readonly property int cutOut: Number(cut.fine) > 0 ? Number(cut.fine) : 0
    readonly property bool cutLoop: cut.loop === true
    readonly property bool mediaReady: mediaType !== "immagine" || picture.status !== Image.Loading
    readonly property var canvasSize: Array.isArray(activeTemplate.canvas)
                                      ? activeTemplate.canvas : [1920, 1080]
    readonly property real canvasW: Number(canvasSize[0]) > 0 ? Number(canvasSize[0]) : 1920
    readonly property real canvasH: Number(canvasSize[1]) > 0 ? Number(canvasSize[1]) : 1080
    readonly property real scaleFactor: Math.min(width / canvasW, height / canvasH)
    readonly property var extras: Array.isArray(cut.elementi) ? cut.elementi : []

    property var activeTemplate: ({})
    property string templateJson: ""

    // The elements exist only for a slide without a medium.
    readonly property bool drawsElements: mediaType === ""
    readonly property int extraCount: drawsElements ? extras.length : 0

    implicitWidth: canvasW
    implicitHeight: canvasH

    // Every slide brings its own copy of the template: only a real change rebuilds the elements.
    function takeTemplate() {
        const taken = template ? template : ({})
        const json = JSON.stringify(taken)
        if (json === templateJson)
            return
        templateJson = json
        activeTemplate = taken
    }

    function time(ms) {
        const s = Math.floor(ms / 1000)
        const seconds = s % 60
        return Math.floor(s / 60) + ":" + (seconds < 10 ? "0" : "") + seconds
    }

    function fileName(url) {
        const last = url.substring(url.lastIndexOf("/") + 1)
        try {
            return decodeURIComponent(last)
        } catch (e) {
            return last
        }
    }

    onTemplateChanged: takeTemplate()
    Component.onCompleted: takeTemplate()

    Item {
        id: canvas
        objectName: "canvas"
        width: view.canvasW
        height: view.canvasH
        x: (view.width - view.canvasW * view.scaleFactor) / 2
        y: (view.height - view.canvasH * view.scaleFactor) / 2
        transform: Scale {
            xScale: view.scaleFactor
            yScale: view.scaleFactor
        }

        Repeater {
            objectName: "templateElements"
            model: view.drawsElements && Array.isArray(view.activeTemplate.elementi)
                   ? view.activeTemplate.elementi : []

            TemplateElement {
                required property var modelData
                element: modelData
                content: view.slide
                onLight: view.onLight
                playMedia: view.playMedia
                showInputs: view.showInputs
                drawScale: view.scaleFactor
                shadows: view.shadows
            }
        }

        Repeater {
            objectName: "ownElements"
            model: view.extraCount

            TemplateElement {
                required property int index
                element: view.extras[index] || ({})
                content: view.slide
                onLight: view.onLight
                playMedia: view.playMedia
                showInputs: view.showInputs
                drawScale: view.scaleFactor
                shadows: view.shadows
            }
        }
    }

    Image {
        id: picture
        objectName: "picture"

        readonly property bool wanted: view.mediaType === "immagine" && view.mediaUrl !== ""
        // Width over height of the loaded picture, read once per source.
        property real ratio: 0
        readonly property bool sameShape: ratio > 0 && view.height > 0
                                          && Math.abs(ratio / (view.width / view.height) - 1) < 0.06

        anchors.fill: parent
        visible: wanted
        source: wanted ? Show.imageSource(view.mediaUrl) : ""
        sourceSize.width: view.playMedia ? 1920 : 480
        smooth: true
        mipmap: !view.playMedia
        // On air too: a slow volume must not freeze the windows during a take; the text layer
        // waits on mediaReady for the load.
        asynchronous: true
        fillMode: !view.playMedia && sameShape ? Image.PreserveAspectCrop : Image.PreserveAspectFit

        onSourceChanged: ratio = 0
        onStatusChanged: {
            if (status === Image.Ready && fillMode === Image.PreserveAspectFit
                    && implicitHeight > 0)
                ratio = implicitWidth / implicitHeight
        }
    }

    Rectangle {
        objectName: "missing"
        anchors.fill: parent
        visible: !view.playMedia && (view.mediaType === "immagine" || view.mediaType === "video")
                 && view.slide.mediaMancante === true
        color: "#16161A"
        border.width: 1
        border.color: "#3A3D47"

        Column {
            anchors.centerIn: parent
            spacing: 4

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "⚠"
                color: "#F2C14E"
                font.pixelSize: Math.max(10, Math.floor(view.height * 0.16))
            }
            Text {
                objectName: "missingText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Media mancante")
                color: "#C8CAD2"
                font.pixelSize: Math.max(8, Math.floor(view.height * 0.08))
                font.family: Tema.font
            }
        }
    }

    Loader {
        id: video
        objectName: "video"
        anchors.fill: parent
        active: view.mediaType === "video" && view.mediaUrl !== ""
        sourceComponent: view.playMedia ? playerKind : posterKind
    }

    Component {
        id: playerKind

        VideoOutput {
            id: output
            objectName: "player"

            readonly property alias guard: guard
            readonly property alias player: player
            readonly property alias sound: sound

            fillMode: VideoOutput.PreserveAspectFit
            opacity: guard.broken ? 0 : 1
            Behavior on opacity {
                NumberAnimation {
                    duration: 400
                    easing.type: Easing.InOutQuad
                }
            }

            MediaPlayer {
                id: player
                onErrorOccurred: (error, errorString) => guard.errorOccurred(errorString)
                onBufferProgressChanged: guard.bufferProgressChanged()
                onPlaybackStateChanged: guard.playbackStateChanged(player.playbackState)
                onMediaStatusChanged: guard.mediaStatusChanged(player.mediaStatus)
                onPositionChanged: guard.positionChanged(player.position)
            }

            PlayerVideo {
                player: player
                output: output
            }

            // The video's sound, only where it has a device to go to.
            PlayerSound {
                id: sound
                player: player
                wanted: view.playAudio
            }

            VideoGuard {
                id: guard
                player: player
                mediaUrl: view.mediaUrl
                mediaActive: view.mediaActive
                cutIn: view.cutIn
                cutOut: view.cutOut
                cutLoop: view.cutLoop
            }

            Connections {
                target: view
                function onMediaUrlChanged() {
                    if (view.mediaUrl === "")
                        return
                    guard.reset()
                    Show.setVideoSource(player, view.mediaUrl)
                }
            }

            Component.onCompleted: Show.setVideoSource(player, view.mediaUrl)
            Component.onDestruction: Show.releaseVideo(player)
        }
    }

    Component {
        id: posterKind

        Rectangle {
            id: poster
            objectName: "poster"
            color: "#15161A"

            Image {
                id: frame
                anchors.fill: parent
                source: view.slide.locandina ? view.slide.locandina : ""
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                visible: status === Image.Ready
            }

            Column {
                anchors.centerIn: parent
                spacing: 4
                visible: !frame.visible

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 26
                    height: 26
                    name: "video"
                    color: "#9093A0"
                }
                Text {
                    objectName: "fileName"
                    width: poster.width - 16
                    text: view.fileName(view.mediaUrl)
                    // A file's name is never markup.
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    color: "#9093A0"
                    font.pixelSize: 10
                    font.family: Tema.font
                    elide: Text.ElideMiddle
                }
            }

            Row {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 5
                spacing: 4

                Rectangle {
                    objectName: "cutBadge"
                    visible: view.cutIn > 0 || view.cutOut > 0
                    width: cutText.implicitWidth + 8
                    height: 16
                    radius: 4
                    color: "#B3000000"

                    Text {
                        id: cutText
                        objectName: "cutText"
                        anchors.centerIn: parent
                        text: "↔ " + view.time(view.cutIn) + "–"
                              + (view.cutOut > 0 ? view.time(view.cutOut) : qsTr("fine"))
                        color: "white"
                        font.pixelSize: 9
                        font.weight: 700
                        font.family: Tema.font
                    }
                }
                Rectangle {
                    objectName: "loopBadge"
                    visible: view.cutLoop
                    width: 22
                    height: 16
                    radius: 4
                    color: "#B3000000"

                    Text {
                        anchors.centerIn: parent
                        text: "↻"
                        color: "white"
                        font.pixelSize: 11
                        font.weight: 700
                        font.family: Tema.font
                    }
                }
                Rectangle {
                    width: 20
                    height: 16
                    radius: 4
                    color: "#B3000000"

                    Icon {
                        anchors.centerIn: parent
                        width: 12
                        height: 12
                        name: "video"
                        color: "white"
                    }
                }
            }
        }
    }
}
