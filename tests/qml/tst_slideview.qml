import QtQuick
import QtQuick.Window
import QtMultimedia
import QtTest
import Quorvella

// One slide view: the canvas in its box, which element items survive a new slide, pictures,
// the missing-media placeholder, the poster and the video player on air.
PatientTestCase {
    id: testCase
    name: "SlideView"
    when: windowShown

    Window {
        id: ground
        width: 1200
        height: 1100
        visible: true
    }

    Component {
        id: viewComponent
        SlideView {}
    }

    SignalSpy {
        id: failures
        target: Live
        signalName: "mediaFailed"
    }

    function make(props) {
        const made = createTemporaryObject(viewComponent, ground.contentItem,
                                           Object.assign({ width: 1000, height: 1000 }, props))
        verify(made)
        return made
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function base() {
        return {
            canvas: [1920, 1080],
            elementi: [
                { tipo: "rettangolo", x: 0, y: 0, w: 1920, h: 200, colore: "#202020" },
                { tipo: "testo", contenuto: "{testo}", x: 160, y: 300, w: 1600, h: 500 }
            ]
        }
    }

    function copy(map) {
        return JSON.parse(JSON.stringify(map))
    }

    // ---- canvas and elements

    function test_canvasScaledAndCentred() {
        const view = make({ template: base(), content: { testo: "Ciao" } })
        fuzzyCompare(view.scaleFactor, 1000 / 1920, 1e-9)
        const canvas = part(view, "canvas")
        compare(canvas.x, 0)
        fuzzyCompare(canvas.y, 218.75, 1e-9)
        compare(view.implicitWidth, 1920)
        compare(view.implicitHeight, 1080)

        view.template = { canvas: [1080, 1920], elementi: [] }
        fuzzyCompare(view.scaleFactor, 1000 / 1920, 1e-9)
        fuzzyCompare(canvas.x, 218.75, 1e-9)
        compare(canvas.y, 0)
    }

    function test_templateTakenOverOnlyWhenItChanges() {
        const view = make({ template: base(), content: { testo: "Uno" } })
        const elements = part(view, "templateElements")
        compare(elements.count, 2)
        const first = elements.itemAt(0)
        const second = elements.itemAt(1)

        view.template = copy(base())
        view.content = { testo: "Due" }
        verify(elements.itemAt(0) === first, "a copy of the same template keeps its items")
        verify(elements.itemAt(1) === second)

        const changed = copy(base())
        changed.elementi[0].colore = "#FF0000"
        view.template = changed
        compare(elements.count, 2)
        verify(elements.itemAt(0) !== first, "one changed value rebuilds them")
        verify(elements.itemAt(1) !== second)
    }

    function test_ownElementsMadeByCount() {
        const own = n => ({ elementi: Array.from({ length: n }, (_, i) => (
                                { tipo: "rettangolo", x: 10 * i, y: 0, w: 100, h: 100 })) })
        const view = make({ template: base(), content: { testo: "", stile: own(2) } })
        const elements = part(view, "ownElements")
        compare(elements.count, 2)
        const first = elements.itemAt(0)

        const moved = own(2)
        moved.elementi[0].x = 500
        view.content = { testo: "", stile: moved }
        verify(elements.itemAt(0) === first, "the same count keeps the items")
        compare(first.element.x, 500)

        view.content = { testo: "", stile: own(3) }
        compare(elements.count, 3)
    }

    function test_mediaSlideDrawsNoElements_data() {
        return [
            { tag: "picture", tipo: "immagine", picture: true },
            { tag: "video", tipo: "video", picture: false },
            { tag: "unknown kind", tipo: "audio", picture: false }
        ]
    }

    function test_mediaSlideDrawsNoElements(data) {
        const url = fixture.writePicture("poco.png", 40, 30)
        const view = make({ template: base(),
                            content: { tipoMedia: data.tipo, media: url,
                                       stile: { elementi: [{ tipo: "rettangolo", w: 5, h: 5 }] } } })
        compare(part(view, "templateElements").count, 0)
        compare(part(view, "ownElements").count, 0)
        compare(part(view, "picture").visible, data.picture)
        compare(part(view, "missing").visible, false)
        compare(part(view, "video").active, data.tipo === "video")
    }

    // ---- pictures

    function test_pictureFitOrCrop_data() {
        return [
            { tag: "4:3 off air", w: 400, h: 300, playMedia: false, fill: Image.PreserveAspectFit },
            { tag: "1.70:1 off air", w: 340, h: 200, playMedia: false,
              fill: Image.PreserveAspectCrop },
            { tag: "4:3 on air", w: 400, h: 300, playMedia: true, fill: Image.PreserveAspectFit },
            { tag: "1.70:1 on air", w: 340, h: 200, playMedia: true,
              fill: Image.PreserveAspectFit }
        ]
    }

    function test_pictureFitOrCrop(data) {
        const url = fixture.writePicture("forma-" + data.w + ".png", data.w, data.h)
        const view = make({ width: 320, height: 180, playMedia: data.playMedia,
                            content: { tipoMedia: "immagine", media: url } })
        const picture = part(view, "picture")
        compare(view.mediaReady, false, "the picture loads in the background")
        tryCompare(picture, "status", Image.Ready)
        tryCompare(picture, "fillMode", data.fill)
        verify(view.mediaReady)
        compare(picture.sourceSize.width, data.playMedia ? 1920 : 480)
        compare(picture.mipmap, !data.playMedia)
    }

    function test_missingMedia_data() {
        return [
            { tag: "off air", playMedia: false, placeholder: true },
            { tag: "on air", playMedia: true, placeholder: false }
        ]
    }

    function test_missingMedia(data) {
        const view = make({ playMedia: data.playMedia,
                            content: { tipoMedia: "immagine", media: "", mediaMancante: true } })
        verify(view.mediaReady, "nothing to wait for")
        compare(part(view, "missing").visible, data.placeholder)
        compare(part(view, "missingText").text, "Media mancante")
        compare(part(view, "picture").visible, false)
    }

    // ---- poster

    function test_time_data() {
        return [
            { tag: "65 s", ms: 65000, text: "1:05" },
            { tag: "10 min", ms: 600000, text: "10:00" },
            { tag: "just under a minute", ms: 59999, text: "0:59" },
            { tag: "an hour", ms: 3600000, text: "60:00" },
            { tag: "zero", ms: 0, text: "0:00" }
        ]
    }

    function test_time(data) {
        const view = make({})
        compare(view.time(data.ms), data.text)
    }

    function test_poster_data() {
        return [
            { tag: "cut with an end", url: "file:///media/mia%20clip.mp4",
              stile: { inizio: 5000, fine: 20000 }, name: "mia clip.mp4",
              badge: "↔ 0:05–0:20", loop: false },
            { tag: "cut to the end, looping", url: "file:///media/mia%20clip.mp4",
              stile: { inizio: 5000, loop: true }, name: "mia clip.mp4",
              badge: "↔ 0:05–fine", loop: true },
            { tag: "no cut", url: "file:///media/a.mp4", stile: {}, name: "a.mp4", badge: "",
              loop: false },
            { tag: "markup in the name", url: "file:///media/%3Cb%3Ex%3C%2Fb%3E.mp4", stile: {},
              name: "<b>x</b>.mp4", badge: "", loop: false }
        ]
    }

    function test_poster(data) {
        const view = make({ width: 320, height: 180,
                            content: { tipoMedia: "video", media: data.url, stile: data.stile,
                                       locandina: "" } })
        const poster = part(view, "poster")
        const name = part(poster, "fileName")
        compare(name.text, data.name)
        compare(name.textFormat, Text.PlainText)
        verify(name.visible)
        compare(part(poster, "cutBadge").visible, data.badge !== "")
        if (data.badge !== "")
            compare(part(poster, "cutText").text, data.badge)
        compare(part(poster, "loopBadge").visible, data.loop)
        compare(findChild(view, "player"), null, "a view that does not play media has no player")
    }

    // ---- the video player on air

    function test_realVideoPlays() {
        const url = fixture.writeVideo("breve.avi")
        const view = make({ width: 320, height: 180, playMedia: true,
                            content: { tipoMedia: "video", media: url } })
        const output = part(view, "player")
        tryCompare(output.guard, "everPlayed", true, 10000)
        compare(output.guard.broken, false)
        compare(output.opacity, 1)

        view.mediaActive = false
        tryCompare(output.player, "playbackState", MediaPlayer.PausedState)
        view.mediaActive = true
        tryCompare(output.player, "playbackState", MediaPlayer.PlayingState)
    }

    // The test video lasts 1.2 s; a slide video with its loop on starts again at its end, also
    // from a cut-in point.
    function test_realVideoLoops_data() {
        return [
            { tag: "whole", style: { loop: true }, from: 0 },
            { tag: "from a cut-in", style: { loop: true, inizio: 400 }, from: 400 }
        ]
    }

    function test_realVideoLoops(data) {
        const url = fixture.writeVideo("giro.avi")
        const view = make({ width: 320, height: 180, playMedia: true,
                            content: { tipoMedia: "video", media: url, stile: data.style } })
        const player = part(view, "player").player
        tryCompare(part(view, "player").guard, "everPlayed", true, 10000)
        tryVerify(() => player.position > 900, 10000, "it plays on")
        tryVerify(() => player.position < 800 && player.position >= data.from, 10000,
                  "it starts again")
        tryVerify(() => player.position > 900, 10000, "and plays on")
        compare(player.playbackState, MediaPlayer.PlayingState)
    }

    function test_unplayableVideoFailsOnceAndFades() {
        failures.clear()
        const url = fixture.writeFile("rotto.mp4", "questo non è un video")
        const view = make({ width: 320, height: 180, playMedia: true,
                            content: { tipoMedia: "video", media: url } })
        const output = part(view, "player")
        tryCompare(output.guard, "broken", true, 10000)
        tryCompare(failures, "count", 1)
        compare(failures.signalArguments[0][0], "rotto.mp4")
        verify(failures.signalArguments[0][1] !== "")
        compare(failures.signalArguments[0][2], false)
        tryCompare(output, "opacity", 0, 60000)
        // That no second failure follows is the check.
        wait(200)
        compare(failures.count, 1)
    }
}
