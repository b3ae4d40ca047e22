import QtQuick
import Quorvella

// What the people on stage see, drawn entirely through the stage template: clock, active timer,
// state of the audience output, the text on air, the next slide and the stage message. Inactive
// (a hidden window), it computes nothing and its clock stands still.
Item {
    id: view

    property bool active: true
    property date now: new Date()
    // Read again on every change of the chosen template and of the template list, so an edited
    // stage template shows at once; the slide view rebuilds only when it really differs.
    readonly property var tpl: {
        Show.templates
        return Show.templateData(Settings.stageTemplate)
    }

    function entry(map, key) {
        return map && map[key] ? String(map[key]) : ""
    }

    function status() {
        if (!Live.outputOn)
            return qsTr("PUBBLICO SPENTO")
        if (Live.logoOn)
            return qsTr("LOGO")
        if (Live.textOn)
            return qsTr("IN ONDA")
        return qsTr("TESTO SPENTO")
    }

    function stageContent() {
        const onAir = Live.textOn ? Live.text : null
        const next = Show.nextSlide
        const following = entry(next, "testo")
        return {
            "testo": entry(onAir, "testo"),
            "riferimento": entry(onAir, "riferimento"),
            "titolo": entry(onAir, "riferimento"),
            "successivo": following !== "" ? following : "\u2014",
            "blocco": entry(next, "blocco"),
            "ora": Qt.formatTime(view.now, "HH:mm"),
            "timer": Timers.display,
            "scaduto": Timers.over,
            "titoloTimer": Timers.activeName,
            "messaggio": Live.stageMessage,
            "stato": status()
        }
    }

    Timer {
        objectName: "clock"
        interval: 1000
        repeat: true
        running: view.active
        triggeredOnStart: true
        onTriggered: view.now = new Date()
    }

    SlideView {
        objectName: "stageSlide"
        anchors.fill: parent
        template: view.tpl
        // Nothing is read while inactive.
        content: view.active ? view.stageContent() : ({})
        showInputs: false
    }
}
