import QtQuick
import QtTest

// The TestCase of every UI test: tryCompare and tryVerify wait up to a minute for their state
// unless a test gives its own limit. The toolkit's 5 s is too short for a machine busy with
// other work; a state that comes at once still ends the wait at once.
TestCase {
    readonly property int defaultWaitMs: 60000

    // Failures name the test's line, as the toolkit's own functions do.
    TestUtil {
        id: callers
    }

    // Ticks with the animations while waitForRest looks, so that it counts frames, not time.
    FrameAnimation {
        id: frames
    }

    // Waits until the calls queued with Qt.callLater so far have run: they run in order, so a
    // call queued now runs after them.
    function waitForQueuedCalls() {
        let ran = false
        Qt.callLater(() => { ran = true })
        tryVerify(() => ran, defaultWaitMs, "the calls queued before")
    }

    // What still moves `item` or an item that holds it: a polish not yet done, a transition or an
    // animation of theirs that runs (endless ones, a spinner, never end and are left out), a list
    // still scrolling. "" when none.
    function qtest_motionOf(item) {
        for (let it = item; it; it = it.parent) {
            const name = it.objectName || String(it)
            if (isPolishScheduled(it))
                return name + " awaits a polish"
            const transitions = it.transitions || []
            for (let i = 0; i < transitions.length; ++i) {
                if (transitions[i] && transitions[i].running)
                    return name + ": a transition runs"
            }
            const resources = it.resources || []
            for (let i = 0; i < resources.length; ++i) {
                const r = resources[i]
                if (r && r !== frames && r.running === true && typeof r.loops === "number" && r.loops > 0)
                    return name + ": " + (r.objectName || String(r)) + " runs"
            }
            if (it.moving === true)
                return name + " scrolls"
        }
        return ""
    }

    // Where `item` and the items that hold it stand: what a Behavior moves shows here.
    function qtest_placeOf(item) {
        const corner = item.mapToItem(null, 0, 0)
        const far = item.mapToItem(null, item.width, item.height)
        const place = [corner.x, corner.y, far.x, far.y]
        for (let it = item; it; it = it.parent)
            place.push(it.x, it.y, it.width, it.height, it.opacity, it.scale, it.visible)
        return place.join(" ")
    }

    // Waits until `item` is at rest where a click would find it: nothing above lists a motion or
    // awaits a polish, and its place, size, opacity and scale, and those of every item holding
    // it, stayed the same across two animation frames (a Behavior cannot be asked whether it
    // runs). Frames, not time: a busy machine only makes it slower.
    function waitForRest(item, timeout) {
        if (!item || item.parent === undefined) {
            qtest_results.fail("waitForRest needs an item", callers.callerFile(), callers.callerLine())
            throw new Error("QtQuickTest::fail")
        }
        const deadline = Date.now() + (timeout ? timeout : defaultWaitMs)
        frames.start()
        let moving = ""
        try {
            let last = null
            let still = 0
            while (still < 2 && Date.now() < deadline) {
                let place
                try {
                    moving = qtest_motionOf(item)
                    place = qtest_placeOf(item)
                } catch (e) {
                    moving = "the item went away meanwhile (" + e.message + ")"
                    break
                }
                still = moving === "" && place === last ? still + 1 : 0
                if (moving === "" && place !== last)
                    moving = "its place changes"
                last = place
                const frame = frames.currentFrame
                while (frames.currentFrame === frame && Date.now() < deadline)
                    wait(5)
            }
            if (still >= 2)
                return
        } finally {
            frames.stop()
        }
        qtest_results.fail("not at rest: " + moving, callers.callerFile(), callers.callerLine())
        throw new Error("QtQuickTest::fail")
    }

    function tryVerify(expressionFunction, timeout, msg) {
        if (!(expressionFunction instanceof Function)) {
            qtest_results.fail("First argument must be a function", callers.callerFile(),
                               callers.callerLine())
            throw new Error("QtQuickTest::fail")
        }
        if (!timeout)
            timeout = defaultWaitMs
        if (msg === undefined)
            msg = "function returned false"
        if (!expressionFunction())
            wait(0)
        for (let i = 0; i < timeout && !expressionFunction(); i += 50)
            wait(50)
        if (!qtest_results.verify(expressionFunction(), msg, callers.callerFile(),
                                  callers.callerLine()))
            throw new Error("QtQuickTest::fail")
    }

    function tryCompare(obj, prop, ...args) {
        if ((typeof prop !== "string" && typeof prop !== "number") || args.length === 0) {
            qtest_results.fail("tryCompare needs a property name and a value",
                               callers.callerFile(), callers.callerLine())
            throw new Error("QtQuickTest::fail")
        }
        let [value, timeout, msg] = args
        if (!timeout)
            timeout = defaultWaitMs
        if (msg === undefined)
            msg = "property " + prop
        if (!qtest_compareInternal(obj[prop], value))
            wait(0)
        for (let i = 0; i < timeout && !qtest_compareInternal(obj[prop], value); i += 50)
            wait(50)
        const actual = obj[prop]
        if (!qtest_results.compare(qtest_compareInternal(actual, value), msg,
                                   qtest_results.stringify(actual), qtest_results.stringify(value),
                                   callers.callerFile(), callers.callerLine()))
            throw new Error("QtQuickTest::fail")
    }
}
