import QtQuick
import QtMultimedia
import Quorvella

// One live input wherever the interface shows it. The camera is opened once by the live inputs;
// the view only attaches a sink of its own through its feed, so any number of views can show the
// same camera, each at its own rate. Losing the signal never clears the picture: an output keeps
// its last frame, a preview covers it with a placeholder that names the missing input.
Item {
    id: view

    property int input: 1
    property bool running: true
    property bool preview: false
    property bool crop: true
    property int maxFps: 0
    readonly property bool hasSignal: feed.hasSignal

    VideoOutput {
        id: video
        objectName: "video"
        anchors.fill: parent
        visible: view.running
        fillMode: view.crop ? VideoOutput.PreserveAspectCrop : VideoOutput.PreserveAspectFit
    }

    InputFeed {
        id: feed
        input: view.input
        videoSink: video.videoSink
        maxFps: view.maxFps
        enabled: view.running
    }

    Rectangle {
        id: placeholder
        objectName: "noSignal"
        anchors.fill: parent
        visible: view.preview && !view.hasSignal
        color: "#15161A"
        border.width: 1
        border.color: "#3A3D47"

        Column {
            objectName: "noSignalColumn"
            anchors.centerIn: parent
            spacing: Math.max(2, 0.03 * view.height)

            Icon {
                objectName: "noSignalIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(12, 0.22 * Math.min(view.width, view.height))
                height: width
                name: "sorgente"
                color: "#9093A0"
            }

            Text {
                objectName: "noSignalTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: view.width - 8
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: qsTr("Ingresso %1").arg(view.input)
                color: "#C8CAD2"
                font.family: Tema.font
                font.weight: Font.Bold
                font.pixelSize: Math.floor(Math.max(8, Math.min(0.1 * view.height, 40)))
            }

            // The camera's name is the system's: shown as written, never as markup.
            Text {
                objectName: "noSignalStatus"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.height > 40
                width: view.width - 8
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: feed.name !== "" ? feed.name + " · " + qsTr("nessun segnale")
                                       : qsTr("nessun segnale")
                color: "#9093A0"
                font.family: Tema.font
                font.weight: Font.Normal
                font.pixelSize: Math.floor(Math.max(7, Math.min(0.07 * view.height, 28)))
            }
        }
    }
}
