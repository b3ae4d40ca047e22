import QtQuick
import QtMultimedia
import Quorvella

// The background under a program output. Two decks take turns: a new background loads on the
// deck that is not showing and cross-fades over the other, so a change never passes through
// black; the hidden deck also holds the cued background, so its take starts at once.
Item {
    id: layer

    property url source
    property url prepared
    property int fadeMs: 900
    property string logoUrl: ""
    property int active: 0
    readonly property Item activeDeck: active === 0 ? deckA : deckB
    readonly property Item freeDeck: active === 0 ? deckB : deckA
    property bool clearing: false
    property bool showInputs: true
    property bool reportFailures: false
    readonly property bool showing: String(source) !== "" && activeDeck.opacity > 0.99
                                    && activeDeck.running

    // One background on a deck: a looping silent video, a picture, the logo or a live input.
    component Deck: Item {
        id: deck

        property url url
        property string kind: "video"
        property string logo: ""
        property bool inputsOn: true
        readonly property bool running: kind !== "video"
                                        || player.playbackState === MediaPlayer.PlayingState
        property double guardSince: 0
        // Anything with play, pause, stop, playbackState and the player's signals.
        property QtObject player: mediaPlayer
        property int guardMs: 8000
        property int progressMs: 30000
        // Meant to play: a video that reaches its end then starts again.
        property bool wanted: false
        // The restart of a loop is not a new start: it must not fade the layer again.
        property bool looping: false

        signal started()
        signal failed(string why)

        function kindOf(u) {
            const text = String(u)
            if (text.startsWith("quorvella:logo"))
                return "logo"
            if (text.startsWith("quorvella:ingresso:"))
                return "ingresso"
            if (/\.(png|jpg|jpeg|webp|heic|tif|tiff)(\?.*)?$/i.test(text))
                return "immagine"
            return "video"
        }

        function load(u, play) {
            wanted = play
            if (String(u) !== String(url)) {
                url = u
                kind = kindOf(u)
                if (kind === "video")
                    Show.setVideoSource(player, String(u))
                else
                    player.stop()
            }
            if (kind !== "video") {
                if (play)
                    started()
                return
            }
            if (play)
                player.play()
            else
                player.pause()
            if (play && player.playbackState !== MediaPlayer.PlayingState) {
                guardSince = Date.now()
                startGuard.restart()
            }
        }

        function halt(keep) {
            startGuard.stop()
            wanted = false
            if (kind !== "video")
                return
            if (keep)
                player.pause()
            else
                player.stop()
        }

        // Loading progress buys a slow file more time, but only within the first stretch.
        function nudge() {
            if (startGuard.running && Date.now() - guardSince < progressMs)
                startGuard.restart()
        }

        anchors.fill: parent
        opacity: 0

        MediaPlayer {
            id: mediaPlayer
            loops: MediaPlayer.Infinite
        }

        PlayerVideo {
            player: mediaPlayer
            output: videoOut
        }

        Connections {
            target: deck.player
            ignoreUnknownSignals: true
            function onBufferProgressChanged() {
                deck.nudge()
            }
            function onMediaStatusChanged() {
                deck.nudge()
                // Qt's FFmpeg back end stops at the end whatever its loops say.
                if (deck.player.mediaStatus === MediaPlayer.EndOfMedia && deck.wanted
                        && deck.kind === "video") {
                    deck.looping = true
                    deck.player.setPosition(0)
                    deck.player.play()
                }
            }
            function onErrorOccurred(error, errorString) {
                startGuard.stop()
                deck.failed(errorString !== "" ? errorString : qsTr("file non riproducibile"))
            }
            function onPlaybackStateChanged() {
                if (deck.player.playbackState !== MediaPlayer.PlayingState)
                    return
                startGuard.stop()
                if (deck.looping) {
                    deck.looping = false
                    return
                }
                deck.started()
            }
        }

        Timer {
            id: startGuard
            objectName: "startGuard"
            interval: deck.guardMs
            onTriggered: deck.failed(qsTr("non è partito in tempo"))
        }

        VideoOutput {
            id: videoOut
            anchors.fill: parent
            visible: deck.kind === "video"
            fillMode: VideoOutput.PreserveAspectCrop
        }

        Image {
            objectName: "picture"
            anchors.fill: parent
            visible: deck.kind === "immagine"
            source: deck.kind === "immagine" ? Show.imageSource(String(deck.url)) : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
        }

        Rectangle {
            objectName: "logoDeck"
            anchors.fill: parent
            visible: deck.kind === "logo"
            color: "#0B0C0E"

            Image {
                readonly property real side: 0.34 * deck.height

                objectName: "deckLogo"
                anchors.centerIn: parent
                width: side
                height: side
                source: deck.kind === "logo" ? deck.logo : ""
                sourceSize.width: 2 * side
                sourceSize.height: 2 * side
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
        }

        InputView {
            objectName: "inputView"
            anchors.fill: parent
            visible: deck.kind === "ingresso"
            input: {
                const text = String(deck.url)
                const n = parseInt(text.substring(text.lastIndexOf(":") + 1), 10)
                return isNaN(n) ? 0 : n
            }
            running: deck.kind === "ingresso" && deck.opacity > 0 && deck.inputsOn
        }

        Component.onDestruction: Show.releaseVideo(mediaPlayer)
    }

    function crossfade(target, other) {
        fadeIn.target = target
        fadeOut.target = other
        fadeOutToo.target = null
        swap.restart()
    }

    function deckFailed(deck, why) {
        if (deck !== activeDeck)
            return
        const url = String(deck.url)
        const report = reportFailures && url === String(source)
        if (deck.opacity > 0.99) {
            // Still on screen: it goes on showing what it shows, and Live decides.
            if (report)
                Live.backgroundFailed(url, why, true)
            return
        }
        deck.halt(false)
        if (report) {
            Live.backgroundFailed(url, why)
            return
        }
        // An output that does not report goes back to what it showed, which never stopped.
        const other = deck === deckA ? deckB : deckA
        if (other.opacity > 0.99)
            active = other === deckA ? 0 : 1
    }

    function deckStarted(deck) {
        // A start that arrives while the background is being cleared must not bring it back.
        if (deck === activeDeck && !clearing)
            crossfade(deck, deck === deckA ? deckB : deckA)
    }

    // A change of source: a clear fades out, the background already on the active deck comes
    // back at once, anything else loads on the free deck and fades in when it starts.
    function takeSource() {
        if (String(source) === "") {
            clearing = true
            // Everything still on screen goes, also the deck a running change was taking out.
            fadeIn.target = null
            fadeOut.target = activeDeck
            fadeOutToo.target = freeDeck.opacity > 0 ? freeDeck : null
            swap.restart()
            return
        }
        clearing = false
        if (String(activeDeck.url) === String(source)) {
            activeDeck.load(source, true)
            crossfade(activeDeck, freeDeck)
            return
        }
        // Only the active deck's start counts, and a load may report it within the call.
        const next = freeDeck
        active = active === 0 ? 1 : 0
        next.load(source, true)
    }

    // The cue opens on the hidden deck, so its take starts at once.
    function takeCue() {
        const cue = String(prepared)
        if (cue === "" || cue === String(source))
            return
        if (freeDeck.opacity === 0 && String(freeDeck.url) !== cue)
            freeDeck.load(prepared, false)
    }

    anchors.fill: parent

    onSourceChanged: takeSource()
    onPreparedChanged: takeCue()
    // What is on air when the layer is made arrives as its first change.
    Component.onCompleted: {
        if (String(source) !== "" && String(activeDeck.url) !== String(source))
            takeSource()
        takeCue()
    }

    Deck {
        id: deckA
        objectName: "deckA"
        logo: layer.logoUrl
        inputsOn: layer.showInputs
        onStarted: layer.deckStarted(deckA)
        onFailed: why => layer.deckFailed(deckA, why)
    }

    Deck {
        id: deckB
        objectName: "deckB"
        logo: layer.logoUrl
        inputsOn: layer.showInputs
        onStarted: layer.deckStarted(deckB)
        onFailed: why => layer.deckFailed(deckB, why)
    }

    ParallelAnimation {
        id: swap
        objectName: "swap"

        // A deck at 0 is halted at the end: paused while clearing, so the same background can
        // resume, else stopped, so a hidden deck does not keep decoding.
        onFinished: {
            for (const deck of [fadeOut.target, fadeOutToo.target]) {
                if (deck && deck.opacity === 0)
                    deck.halt(layer.clearing)
            }
        }

        NumberAnimation {
            id: fadeIn
            property: "opacity"
            to: 1
            duration: layer.fadeMs
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            id: fadeOut
            property: "opacity"
            to: 0
            duration: layer.fadeMs
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            id: fadeOutToo
            property: "opacity"
            to: 0
            duration: layer.fadeMs
            easing.type: Easing.InOutQuad
        }
    }
}
