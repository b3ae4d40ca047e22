import QtQuick
import Quorvella

// The operator's small copy of what the audience sees: the background as its still thumbnail (or
// the live input itself), the slide on air, and covers for the logo and the switched-off output.
// No fades, no video files, no audience message: every layer is a binding on the on-air state.
Rectangle {
    id: monitor

    property bool textOnly: false
    property bool small: false
    property bool showInputs: true
    readonly property int inputBg: {
        const url = Live.backgroundUrl
        if (!url.startsWith("quorvella:ingresso:"))
            return 0
        const number = parseInt(url.substring(url.lastIndexOf(":") + 1), 10)
        return isNaN(number) ? 0 : number
    }

    color: "black"
    clip: true

    Image {
        objectName: "backgroundThumb"
        anchors.fill: parent
        visible: !monitor.textOnly && Live.backgroundUrl !== "" && monitor.inputBg === 0
        source: visible ? Live.backgroundThumb : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        smooth: true
    }

    Loader {
        objectName: "inputLoader"
        anchors.fill: parent
        active: !monitor.textOnly && monitor.showInputs && monitor.inputBg > 0
        sourceComponent: InputView {
            input: monitor.inputBg
            maxFps: 15
            preview: !monitor.small
        }
    }

    SlideView {
        objectName: "slide"
        anchors.fill: parent
        visible: Live.textOn
        template: Live.text && Live.text.template ? Live.text.template : ({})
        content: Live.text
        onLight: !monitor.textOnly && Live.backgroundLight
        showInputs: !monitor.textOnly && monitor.showInputs
    }

    Rectangle {
        objectName: "logoCover"
        anchors.fill: parent
        visible: Live.logoOn && Live.outputOn
        color: "#0B0C0E"

        Icon {
            anchors.centerIn: parent
            width: 0.36 * Math.min(monitor.width, monitor.height)
            height: width
            name: "logo"
            color: Tema.acc
        }
    }

    Rectangle {
        objectName: "offCover"
        anchors.fill: parent
        visible: !Live.outputOn
        color: "black"

        Text {
            objectName: "offText"
            anchors.centerIn: parent
            visible: !monitor.small
            text: qsTr("DIRETTA SPENTA")
            color: Tema.live
            font.family: Tema.font
            font.pixelSize: 12
            font.weight: Font.Bold
            font.letterSpacing: 1
        }
    }
}
