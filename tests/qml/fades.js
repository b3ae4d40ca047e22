.pragma library

// Every value item[name] takes from now on, each with the time of the stepped animation clock
// (fixture.stepAnimations()) it came at. A fade is then told by its own steps: a busy machine
// makes them slower, it never skips them, and nothing is read from the wall clock.
function record(fixture, item, name) {
    const recorded = { values: [item[name]], at: [fixture.animationMs()] }
    recorded.start = recorded.at[0]
    const note = () => {
        recorded.values.push(item[name])
        recorded.at.push(fixture.animationMs())
    }
    item[name + "Changed"].connect(note)
    recorded.stop = () => item[name + "Changed"].disconnect(note)
    return recorded
}

// Whether the recorded values went from `from` to `to` through one strictly between: a fade, not
// a jump.
function faded(recorded, from, to) {
    const low = Math.min(from, to)
    const high = Math.max(from, to)
    const values = recorded.values
    return values[0] === from && values[values.length - 1] === to
           && values.some(v => v > low && v < high)
}

// Animation milliseconds from the start of the recording to the first value `to`; -1 if none.
function reachedAfter(recorded, to) {
    const i = recorded.values.indexOf(to)
    return i < 0 ? -1 : recorded.at[i] - recorded.start
}

// Whether a motion of `ms` reached its end after about that much animation time. Its first step
// can carry up to 50 ms of a running QML Timer's wall-clock time, and its end comes at the first
// step past it.
function tookItsTime(recorded, to, ms) {
    const took = reachedAfter(recorded, to)
    return took >= ms - 66 && took <= ms + 32
}

// What a failure shows: every value with its animation time.
function describe(recorded) {
    return recorded.values.map((v, i) => (recorded.at[i] - recorded.start) + " ms: "
                                         + Math.round(v * 1000) / 1000).join(", ")
}
