import QtQuick
import QtMultimedia
import Quorvella

// What a slide's video does with its player's events: the start guard that gives up on a video
// that does not start, the cut and loop, the pause of a view that goes out, and the reports.
// Anything with setPosition, play, pause and stop can be the player (a MediaPlayer has no seek).
Item {
    id: guard

    property var player: null
    property string mediaUrl: ""
    property bool mediaActive: true
    property int cutIn: 0
    property int cutOut: 0
    property bool cutLoop: false
    property int interval: 8000
    // However much progress it reports, a video that never plays fails at the tick past this.
    property int limitMs: 30000

    property bool broken: false
    property bool everPlayed: false
    property bool progressed: false
    property int waitedMs: 0
    // Why the video failed, given again each time its view comes back.
    property string reason: ""

    function fail(why) {
        if (broken)
            return
        broken = true
        reason = why
        if (player)
            player.stop()
        if (mediaActive)
            Live.slideMediaFailed(mediaUrl, why)
    }

    function restart() {
        if (cutIn > 0)
            player.setPosition(cutIn)
        player.play()
    }

    // A new video in the same player starts from scratch.
    function reset() {
        broken = false
        everPlayed = false
        reason = ""
    }

    function errorOccurred(message) {
        fail(message !== "" ? message : qsTranslate("SlideView", "file non riproducibile"))
    }

    function bufferProgressChanged() {
        progressed = true
    }

    function playbackStateChanged(state) {
        if (state === MediaPlayer.PlayingState)
            everPlayed = true
    }

    function mediaStatusChanged(status) {
        progressed = true
        if (status === MediaPlayer.InvalidMedia) {
            fail(qsTranslate("SlideView", "file non riproducibile"))
        } else if (status === MediaPlayer.LoadedMedia) {
            if (cutIn > 0)
                player.setPosition(cutIn)
            if (mediaActive)
                player.play()
        } else if (status === MediaPlayer.EndOfMedia && cutLoop && mediaActive) {
            restart()
        }
    }

    function positionChanged(position) {
        if (cutOut <= 0 || position < cutOut)
            return
        if (cutLoop)
            player.setPosition(cutIn)
        else
            player.pause()
    }

    onMediaActiveChanged: {
        if (!mediaActive)
            player.pause()
        else if (broken)
            Live.slideMediaFailed(mediaUrl, reason)
        else
            player.play()
    }

    Timer {
        id: startGuard
        objectName: "startGuard"
        interval: guard.interval
        repeat: true
        running: guard.mediaActive && !guard.everPlayed && !guard.broken
        onRunningChanged: {
            if (running) {
                guard.waitedMs = 0
                guard.progressed = false
            }
        }
        onTriggered: {
            guard.waitedMs += guard.interval
            if (guard.progressed && guard.waitedMs < guard.limitMs)
                guard.progressed = false
            else
                guard.fail(qsTranslate("SlideView", "non è partito in tempo"))
        }
    }
}
