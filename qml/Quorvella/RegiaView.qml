import QtQuick
import Quorvella

// The picture for a video mixer: the on-air text alone on black ("nero"), on green ("verde"),
// as a white key mask ("maschera") or over transparency ("alfa"), or the whole audience program
// ("programma"); any other mode draws as "nero".
// Works as well inside a window as the root of an off-screen scene given its properties.
Rectangle {
    id: view

    property string mode: "nero"
    property string templateId: "regia"
    property bool playMedia: true
    property bool running: true
    readonly property bool textMode: mode !== "programma"
    // Read again on every change of the id and of the template list.
    readonly property var tpl: {
        if (templateId === "")
            return null
        Show.templates
        return Show.templateData(templateId)
    }

    color: mode === "verde" ? "#00B140" : mode === "alfa" ? "transparent" : "black"

    Item {
        id: textItem
        objectName: "textItem"
        anchors.fill: parent
        visible: view.textMode
        opacity: Live.logoOn ? 0 : 1
        // The key signal: everything the text draws comes out white; only this mode pays for it.
        layer.enabled: view.mode === "maschera"
        layer.effect: Effect {
            colorization: 1.0
            colorizationColor: "white"
        }

        Behavior on opacity {
            NumberAnimation {
                duration: 400
                easing.type: Easing.Linear
            }
        }

        TextLayer {
            objectName: "textLayer"
            template: view.tpl
            textOnly: true
            showInputs: false
            playMedia: false
        }
    }

    // A second program with its own video players: it exists only while it is shown. The audience
    // output's switch never darkens it, and it reports no failing background.
    Loader {
        objectName: "program"
        anchors.fill: parent
        active: !view.textMode && view.running
        sourceComponent: ProgramView {
            followOutputOn: false
            playMedia: view.playMedia
            showInputs: false
        }
    }
}
