import QtQuick
import Quorvella

// What the audience sees: the on-air background, the slide text, the audience message, the logo
// and the switched-off output, stacked and following Live by bindings alone. Also the root of an
// off-screen scene, where nothing it leaves uncovered is drawn.
Item {
    id: view

    property bool playMedia: true
    // The slide videos' sound; the network program carries none.
    property bool playAudio: true
    property bool followOutputOn: true
    property bool showInputs: true
    property bool reportFailures: false
    // The audience window's: the next take's slide drawn once, unseen, before the first take.
    property bool warmUp: false
    readonly property alias backgroundShowing: background.showing
    // Nothing the first take needs is still to be made.
    readonly property alias ready: textLayer.warmedUp

    BackgroundLayer {
        id: background
        objectName: "background"
        source: Live.backgroundUrl
        prepared: Live.preparedBackground
        fadeMs: Live.backgroundFadeMs
        logoUrl: Live.logoUrl
        showInputs: view.showInputs
        reportFailures: view.reportFailures
    }

    Rectangle {
        objectName: "warmCover"
        anchors.fill: parent
        z: -1
        color: "black"
        visible: textLayer.warming
    }

    // The timer's template fills the picture: the slide gives way while it shows, so the
    // timer is never drawn across the lyrics or a page, and comes back as the timer goes.
    TextLayer {
        id: textLayer
        objectName: "text"
        // While warming up, under the background and a cover of the window's own black.
        z: warming ? -2 : 0
        warmUp: view.warmUp
        warmTemplate: warmUp ? Show.currentTemplate : null
        warmContent: warmUp && Show.slides.revision >= 0 && Show.slides.count > 0
                     ? Show.slides.get(0) : null
        onLight: Live.backgroundLight
        playMedia: view.playMedia
        playAudio: view.playAudio
        showInputs: view.showInputs
        opacity: timerView.shown ? 0 : 1
        Behavior on opacity {
            NumberAnimation {
                duration: 400
            }
        }
    }

    // The active timer drawn through the "timer" template while the stage panel puts it on the
    // audience; the logo takes it off. Over the background alone, it takes the background's
    // light colours as slide text does.
    SlideView {
        id: timerView
        objectName: "timerView"

        readonly property bool shown: Timers.onAudience && Timers.activeId !== ""

        anchors.fill: parent
        template: {
            Show.templates
            return Show.templateData("timer")
        }
        // Nothing is read once it has faded out.
        content: visible ? { "timer": Timers.display, "titoloTimer": Timers.activeName,
                           "scaduto": Timers.over } : ({})
        onLight: Live.backgroundLight
        showInputs: false
        opacity: shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: 400
            }
        }
    }

    SlideView {
        id: msgView
        objectName: "msgView"

        // The last message sent, kept so the band fades out still showing it.
        property string shown: ""

        anchors.fill: parent
        // Read again on every change of the templates: an edited message template shows at once.
        template: {
            Show.templates
            return Show.templateData("messaggio")
        }
        content: ({ messaggio: shown })
        opacity: Live.audienceMessage !== "" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: 400
            }
        }

        Component.onCompleted: shown = Live.audienceMessage

        Connections {
            target: Live
            function onMessagesChanged() {
                if (Live.audienceMessage !== "")
                    msgView.shown = Live.audienceMessage
            }
        }
    }

    Rectangle {
        id: logoCover
        objectName: "logoCover"
        anchors.fill: parent
        color: "#0B0C0E"
        opacity: Live.logoOn ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: 400
                easing.type: Easing.InOutQuad
            }
        }

        Column {
            objectName: "logoColumn"
            anchors.centerIn: parent
            spacing: 0.04 * logoCover.height
            visible: !Live.logoBlack

            Image {
                objectName: "logoPicture"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 0.28 * view.height
                height: width
                source: Live.logoUrl
                sourceSize.width: 2 * width
                sourceSize.height: 2 * height
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }

            // The program's own mark goes only with its own logo, never under an event's.
            Text {
                objectName: "wordmark"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: Live.logoUrl.startsWith("qrc:")
                text: "BREVANO"
                color: "#F4F3F2"
                font.family: "Montserrat"
                font.weight: 700
                // An off-screen view gets its size after creation: never a size of 0.
                font.pixelSize: Math.max(1, Math.floor(0.05 * view.height))
                font.letterSpacing: 0.012 * view.height
            }
        }
    }

    Rectangle {
        objectName: "offCover"
        anchors.fill: parent
        color: "black"
        opacity: Live.outputOn ? 0 : 1
        visible: view.followOutputOn && opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: 300
            }
        }
    }
}
