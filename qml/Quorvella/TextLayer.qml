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
    // Until the first take, both views hold the block the next take comes from and are drawn
    // once where the audience cannot see them (the output puts them under a cover meanwhile), so
    // the take finds the template's items, layers, shaders and glyphs made and only changes text.
    property bool warmUp: false
    property var warmTemplate: null
    property var warmContent: null
    readonly property bool warming: warmStage > 0
    // True once a frame has drawn the views with the template the next take would bring.
    readonly property bool warmedUp: !warmUp || taken || (warmStage === 0 && warmedJson !== ""
                                                          && warmedJson === warmJson)
    property bool taken: false
    // 0 idle; n > 0: n frames still to swap before the warm-up's frame is on screen.
    property int warmStage: 0
    property string warmJson: ""
    property string warmedJson: ""
    property bool windowDrawn: false

    // Nothing the audience could see is touched: no text on, no fade running (it would go on
    // setting a view's opacity), no view showing; a warm-up under way may move to another block.
    function quiet() {
        return !Live.textOn && !xfade.running
                && (warmStage > 0 || (sa.opacity === 0 && sb.opacity === 0))
    }

    function warm() {
        if (!warmUp || taken || !windowDrawn)
            return
        const taking = warmTemplate ? warmTemplate : ({})
        const json = JSON.stringify(taking)
        warmJson = json
        // Held back, it starts at the next frame that finds the layer quiet.
        if (json === warmedJson || !quiet())
            return
        // No block to take from: nothing to make.
        if (!Array.isArray(taking.elementi)) {
            warmedJson = json
            return
        }
        // Its words and fonts, never its picture, video or elements of its own.
        const words = Object.assign({}, warmContent ? warmContent : ({}))
        delete words.tipoMedia
        delete words.media
        delete words.locandina
        delete words.stile
        for (const v of [sa, sb]) {
            v.template = taking
            v.content = words
            v.mediaActive = false
        }
        // Through the whole fade: fully drawn and drawn blended.
        sa.opacity = 1
        sb.opacity = 0.5
        // Before the stage: whatever that change sets off may cut the warm-up short.
        warmedJson = json
        // A frame already on its way was made ready before this change: the second one shows it.
        warmStage = 2
        // Asked for even where a grab has drawn the change already and nothing is left to draw.
        layer.Window.window.update()
    }

    // Cut short, the warm-up counts as not done.
    function endWarming(done) {
        if (warmStage === 0)
            return
        if (!done)
            warmedJson = ""
        warmStage = 0
        sa.opacity = 0
        sb.opacity = 0
    }

    function update() {
        endWarming(false)
        // Any take, also one before the warm-up was let go: the views are the takes' from now on.
        if (Live.textOn)
            taken = true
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
            xfade.begin()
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
            xfade.begin()
        } else {
            waiting = next
            readyWait.restart()
        }
    }

    function startFade() {
        readyWait.stop()
        waiting = null
        xfade.begin()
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
    onWarmTemplateChanged: warm()
    // A frame asked for: the warm-up begins once one is on screen.
    onWarmUpChanged: {
        if (warmUp && Window.window)
            Window.window.update()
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

    // The cross-fade follows the clock, not the count of frames: a renderer slower than the
    // screen shows fewer steps of it, never a longer fade. Each step is drawn for the moment its
    // frame will be seen, a frame's time ahead. The clock starts with the fade's first frame, not
    // with the change: a first frame that comes late (the first take after start) still shows the
    // whole fade, and that frame already differs from the one before. Each view fades from where
    // it stands.
    FrameAnimation {
        id: xfade
        objectName: "xfade"

        property Item inView: null
        property Item outView: null
        property Item otherOutView: null
        property real inFrom: 0
        property real outFrom: 0
        property real otherOutFrom: 0
        // 0 until the first frame of the fade has been made ready.
        property real startedAt: 0
        // The last frame's time, the step each frame moves the fade on by.
        property real frameMs: 1000 / 60
        // How far the fade has come: a short frame after a long one never takes it back.
        property real reached: 0

        function begin() {
            inFrom = inView ? inView.opacity : 0
            outFrom = outView ? outView.opacity : 0
            otherOutFrom = otherOutView ? otherOutView.opacity : 0
            startedAt = 0
            reached = 0
            start()
            step()
        }

        function step() {
            const duration = Live.textFadeMs
            const elapsed = startedAt > 0 ? Date.now() - startedAt : 0
            const due = duration > 0 ? (elapsed + frameMs) / duration : 1
            const t = Math.max(reached, Math.min(1, due))
            reached = t
            if (t >= 1) {
                // The last frame is exactly the final picture.
                if (inView)
                    inView.opacity = 1
                if (outView)
                    outView.opacity = 0
                if (otherOutView)
                    otherOutView.opacity = 0
                stop()
                return
            }
            // Ease in and out, as a quadratic.
            const eased = t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t)
            if (inView)
                inView.opacity = inFrom + (1 - inFrom) * eased
            if (outView)
                outView.opacity = outFrom * (1 - eased)
            if (otherOutView)
                otherOutView.opacity = otherOutFrom * (1 - eased)
        }

        // The frame that finds the fade ended may start a warm-up held back by it.
        onRunningChanged: {
            if (!running && layer.warmUp && !layer.taken && layer.warmJson !== layer.warmedJson
                    && layer.Window.window)
                layer.Window.window.update()
        }

        onTriggered: {
            if (frameTime > 0)
                frameMs = Math.min(frameTime * 1000, 50)
            // The first frame, drawn with the first step, is being shown now.
            if (startedAt === 0)
                startedAt = Date.now() - frameMs
            step()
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

    // Emitted on the render thread, handled here once the frame is on screen. The warm-up waits
    // for the window's first frame, which the window system's expose holds the program for.
    Connections {
        target: layer.warmUp && !layer.taken ? layer.Window.window : null
        function onFrameSwapped() {
            if (!layer.windowDrawn) {
                layer.windowDrawn = true
                layer.warm()
                return
            }
            if (layer.warmStage > 1) {
                --layer.warmStage
                layer.Window.window.update()
            } else if (layer.warmStage === 1) {
                layer.endWarming(true)
                // A block chosen meanwhile is warmed too.
                layer.warm()
            } else if (layer.warmJson !== layer.warmedJson && layer.quiet()) {
                // One cut short or held back by a fade.
                layer.warm()
            }
        }
    }
}
