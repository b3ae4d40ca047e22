import QtQuick
import Quorvella

// The on-air slide above an output's background: two slide views that take turns, so every
// change of the on-air text cross-fades one slide into the next; a blank or the logo fades out.
Item {
    id: layer

    // Imposed on every slide but a composition; null leaves each slide its own.
    property var template: null
    property bool textOnly: false
    property bool onLight: false
    property bool playMedia: false
    property bool playAudio: true
    property bool showInputs: true
    property int active: 0
    readonly property bool hasMedia: !!Live.text && !!Live.text.tipoMedia
    property var waiting: null
    // How long a picture that is still loading may hold back the fade.
    property int readyWaitMs: 300

    function update() {
        const current = active === 0 ? sa : sb
        const next = active === 0 ? sb : sa
        xfade.stop()
        readyWait.stop()
        waiting = null
        current.mediaActive = false
        if (!Live.textOn || (textOnly && hasMedia)) {
            // Whatever is still visible goes, also the view a running fade was taking out.
            xfade.inView = null
            xfade.outView = current
            xfade.otherOutView = next.opacity > 0 ? next : null
            xfade.start()
            return
        }
        const text = Live.text
        const imposed = template !== null && template !== undefined && text.composizione !== true
        next.template = imposed ? template : text.template
        next.content = text
        next.mediaActive = true
        xfade.inView = next
        xfade.outView = current
        xfade.otherOutView = null
        active = active === 0 ? 1 : 0
        if (next.mediaReady) {
            xfade.start()
        } else {
            waiting = next
            readyWait.restart()
        }
    }

    function startFade() {
        readyWait.stop()
        waiting = null
        xfade.start()
    }

    anchors.fill: parent

    onTemplateChanged: {
        if (Live.textOn)
            update()
    }
    Component.onCompleted: {
        if (Live.textOn)
            update()
    }

    SlideView {
        id: sa
        objectName: "sa"
        anchors.fill: parent
        opacity: 0
        onLight: layer.onLight
        playMedia: layer.playMedia
        playAudio: layer.playAudio
        showInputs: layer.showInputs
    }

    SlideView {
        id: sb
        objectName: "sb"
        anchors.fill: parent
        opacity: 0
        onLight: layer.onLight
        playMedia: layer.playMedia
        playAudio: layer.playAudio
        showInputs: layer.showInputs
    }

    ParallelAnimation {
        id: xfade
        objectName: "xfade"

        property Item inView: null
        property Item outView: null
        property Item otherOutView: null

        NumberAnimation {
            target: xfade.inView
            property: "opacity"
            to: 1
            duration: Live.textFadeMs
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: xfade.outView
            property: "opacity"
            to: 0
            duration: Live.textFadeMs
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: xfade.otherOutView
            property: "opacity"
            to: 0
            duration: Live.textFadeMs
            easing.type: Easing.InOutQuad
        }
    }

    Timer {
        id: readyWait
        interval: layer.readyWaitMs
        onTriggered: layer.startFade()
    }

    Connections {
        target: layer.waiting
        function onMediaReadyChanged() {
            if (layer.waiting && layer.waiting.mediaReady)
                layer.startFade()
        }
    }

    Connections {
        target: Live
        function onTextChanged() {
            layer.update()
        }
    }
}
