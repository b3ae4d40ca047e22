#pragma once

// Slide text made to run away: paragraphs of very many runs and runs of megabytes, as the
// renderer's tests and the benchmark feed them. The letters are random so the archive reader,
// which refuses entries that inflate more than 200 times, still hands them out.

#include "common/pptxdeck.h"

#include <QRandomGenerator>

namespace TestHostile {

inline QByteArray letters(QRandomGenerator &random, qsizetype count, bool words)
{
    QByteArray text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = words && i % 7 == 6 ? ' ' : char('a' + random.bounded(26));
    return text;
}

// Words of varied sizes and weights, each a run of its own, every other run a space.
inline QByteArray manyRuns(int count)
{
    QRandomGenerator random(7);
    QByteArray runs;
    for (int i = 0; i < count; ++i) {
        const QByteArray text = i % 2 ? QByteArray(" ") : letters(random, 3 + i % 6, false);
        runs += "<a:r><a:rPr sz=\"" + QByteArray::number(1200 + 200 * (i % 7)) + "\" b=\""
                + QByteArray::number(i % 3 == 0) + "\"/><a:t>" + text + "</a:t></a:r>";
    }
    return runs;
}

// One run of that many letters: one word when `words` is false, else words of six letters.
inline QByteArray longRun(qsizetype count, bool words)
{
    QRandomGenerator random(5);
    return "<a:r><a:rPr sz=\"1800\"/><a:t>" + letters(random, count, words) + "</a:t></a:r>";
}

// A text box over most of the slide holding these paragraphs ("<a:p>…</a:p>" each).
inline QByteArray textBox(const QByteArray &paragraphs)
{
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"3\" name=\"t\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/>"
           "</p:nvSpPr><p:spPr>"
           + TestDeck::xfrm(457200, 457200, 11277600, 5943600) + "</p:spPr><p:txBody><a:bodyPr/>"
           + paragraphs + "</p:txBody></p:sp>";
}

} // namespace TestHostile
