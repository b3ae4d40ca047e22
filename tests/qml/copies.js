.pragma library

// An import waits only briefly for its background copies. A busy machine can outlast that wait:
// the import then tells "Sfondi in copia: N" where the copies' own report would stand, and that
// report comes later as a notice of its own. Given the import's answer and a spy on the show's
// messages, gives back the whole report as it stands once the copies have ended.
function settled(test, show, answer, messages) {
    const copying = /Sfondi in copia: \d+$/.exec(answer)
    if (!copying)
        return answer
    test.tryVerify(() => !show.copyingBackgrounds, 60000)
    return answer.slice(0, copying.index) + messages.signalArguments[messages.count - 1][0]
}

// The same for a drop or import whose song files may still be reading ("Canzoni in lettura: N")
// and whose backgrounds may still be copying: each part still to come is replaced by the later
// notice that reports it, in either order. from is the message count when the call answered.
function settledParts(test, answer, messages, from) {
    const songs = /^(?:(?:Importate|Aggiunte alla scaletta) \d+ canzoni|\d+ presentazion)/
    const copies = /^Aggiunt[oi] \d+ sfond/
    const taken = []
    return answer.split(" · ").map(part => {
        const wanted = /^Canzoni in lettura: \d+$/.test(part) ? songs
                     : /^Sfondi in copia: \d+$/.test(part) ? copies : null
        if (!wanted)
            return part
        let found = -1
        test.tryVerify(() => {
            for (let i = from; i < messages.count && found < 0; ++i) {
                if (taken.indexOf(i) < 0 && wanted.test(messages.signalArguments[i][0]))
                    found = i
            }
            return found >= 0
        }, 60000, "the report of " + part)
        taken.push(found)
        return messages.signalArguments[found][0]
    }).join(" · ")
}
