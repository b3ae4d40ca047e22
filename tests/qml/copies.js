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
