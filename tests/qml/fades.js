.pragma library

// Follows a fading value from now until it reaches `to`, reading it at every turn of the event
// loop, and tells whether it was seen strictly between `from` and `to` on the way: a fade, not a
// jump. It waits for the state rather than for a time, so a busy machine's late frames only make
// it slower; a value that never ends there is given up after a minute.
function follow(test, read, from, to) {
    const low = Math.min(from, to)
    const high = Math.max(from, to)
    let between = false
    const started = Date.now()
    for (;;) {
        const value = read()
        if (value > low && value < high)
            between = true
        if (value === to || Date.now() - started > 60000)
            return { between: between, ended: value === to, last: value }
        test.wait(5)
    }
}

// A fade of `fadeMs` can pass unseen only when the machine held the test up longer than it.
function seen(fade, machineLateMs, fadeMs) {
    return fade.ended && (fade.between || machineLateMs >= fadeMs)
}
