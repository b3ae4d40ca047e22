// Waits for a window to come to rest before a picture is taken or read, however slowly a busy
// machine draws: nothing loading, nothing awaiting polish, no animation, transition or popup
// on its way, and the picture the same in two frames one after the other (behaviours, which no
// walk reaches, show there). Not a library: it reads the importing document's QtQuick names.

// Calls `visit` for every object under `root` that a walk can reach: items and their
// resources (animations, popups, loaders), and the transitions items declare.
function walk(root, visit) {
    const seen = new Set()
    const stack = [root]
    while (stack.length > 0) {
        const object = stack.pop()
        if (!object || seen.has(object))
            continue
        seen.add(object)
        visit(object)
        if (object.data !== undefined) {
            for (let i = 0; i < object.data.length; ++i)
                stack.push(object.data[i])
        }
        if (object.transitions !== undefined && object.transitions !== null) {
            for (let i = 0; i < object.transitions.length; ++i)
                stack.push(object.transitions[i])
        }
        if (object.contentItem !== undefined && object.contentItem !== null)
            stack.push(object.contentItem)
    }
}

// What under `root` is still on its way, in words for a failure message; "" at rest.
function busy(test, root) {
    const found = []
    walk(root, object => {
        const name = object.objectName ? object.objectName : String(object)
        // Images, animated images and loaders alike: 2 is their Loading.
        if (object.status === 2 && object.progress !== undefined && object.source !== undefined)
            found.push(name + " loading")
        else if (object instanceof Item && object.visible && test.isPolishScheduled(object))
            found.push(name + " awaits polish")
        else if (object.alwaysRunToEnd !== undefined && object.running && !object.paused
                 && object.loops !== Animation.Infinite)
            found.push(name + " animating")
        else if (object.flicking !== undefined && object.moving)
            found.push(name + " moving")
        else if (object.reversible !== undefined && object.running)
            found.push(name + " in transition")
        else if (object.opened !== undefined && object.enter !== undefined
                 && object.visible !== object.opened)
            found.push(name + (object.opened ? " closing" : " opening"))
    })
    return found.join(", ")
}

// Counts the frames `window` draws from now on; call the result to stop counting.
function countFrames(window) {
    const counter = { count: 0 }
    counter.onSwap = () => ++counter.count
    window.frameSwapped.connect(counter.onSwap)
    counter.stop = () => window.frameSwapped.disconnect(counter.onSwap)
    return counter
}

// Waits until `window` has drawn `n` frames after this call, asking for each.
function frames(test, window, n) {
    const counter = countFrames(window)
    try {
        test.tryVerify(() => {
            if (counter.count < n)
                window.update()
            return counter.count >= n
        }, 60000, "the window draws " + n + " frames")
    } finally {
        counter.stop()
    }
}

// Waits until `item` looks the same in two frames drawn one after the other, and gives that
// picture. A grab draws the scene as it stands; an animation still running moves between two
// frames, so equal pictures across a drawn frame mean it has ended.
function holds(test, item) {
    const window = item.Window.window
    const counter = countFrames(window)
    let last = test.grabImage(item)
    let drawn = 0
    let same = false
    try {
        // Asked again once it holds: the answer must stay.
        test.tryVerify(() => {
            if (same)
                return true
            if (counter.count === drawn) {
                window.update()
                return false
            }
            drawn = counter.count
            const next = test.grabImage(item)
            same = next.equals(last)
            last = next
            return same
        }, 60000, "the picture still changes")
    } finally {
        counter.stop()
    }
    return last
}

// Waits until the window of `item` (an item or a window) is at rest, above, and gives the
// picture of `item`, or of the whole window for a window. Where part of it moves by design (a
// live input), `still` names the items whose pictures must hold instead.
function rest(test, item, still) {
    const window = item instanceof Item ? item.Window.window : item
    const top = window.contentItem.parent ? window.contentItem.parent : window.contentItem
    test.tryVerify(() => busy(test, top) === "", 60000, "not at rest after a minute")
    const whole = item instanceof Item ? item : top
    if (still === undefined)
        return holds(test, whole)
    for (const part of still)
        holds(test, part)
    return test.grabImage(whole)
}

// Opens the side panel `id` and waits until it stands open with its document shown, at rest.
function openPanel(test, panel, id) {
    UiState.panel = id
    test.tryVerify(() => panel.reveal === 1 && panel.width === panel.cur.w
                   && panel.bodyShift === 0)
    const body = test.findChild(panel, "panelBody")
    test.tryVerify(() => body.item !== null && body.opacity === 1)
    rest(test, panel)
    return body.item
}

// Closes the side panel and waits until it has gone.
function closePanel(test, panel) {
    UiState.panel = ""
    test.tryVerify(() => !panel.visible)
}
