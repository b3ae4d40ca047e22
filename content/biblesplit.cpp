#include "content/biblesplit.h"

#include <QFont>
#include <QRegularExpression>
#include <QTextLayout>

namespace {

const QString kSegue = QStringLiteral(" (segue)");

// Clauses of a verse: cut after sentence punctuation, then after commas.
QStringList pieces(const QString &text)
{
    static const QRegularExpression sentence(QStringLiteral("(?<=[.!?;:])\\s+"));
    static const QRegularExpression comma(QStringLiteral("(?<=,)\\s+"));
    QStringList clauses;
    for (const QString &s : text.split(sentence, Qt::SkipEmptyParts))
        clauses += s.split(comma, Qt::SkipEmptyParts);
    return clauses;
}

} // namespace

namespace BibleSplit {

QString superscript(int number)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    // Verse numbers are never negative; keep the sign readable if one slips through.
    QString out = number < 0 ? QStringLiteral("⁻") : QString();
    for (const QChar c : QString::number(qAbs(qint64(number))))
        out += digits.at(c.digitValue());
    return out;
}

bool fits(const QString &text, const TextBox &box, double size)
{
    QFont font(box.font);
    // Odd template values must not turn into an invalid pixel size.
    font.setPixelSize(qRound(qBound(1.0, size, 10000.0)));
    font.setWeight(QFont::Weight(qBound(1, box.peso, 1000)));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);

    double height = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.w);
            if (line.naturalTextWidth() > box.w + 0.5) {
                layout.endLayout();
                return false;
            }
            height += line.height() * box.interlinea;
        }
        layout.endLayout();
    }
    return height <= box.h;
}

QList<BibleSlide> split(const QList<Verse> &verses, const TextBox &box, bool numbers)
{
    QList<BibleSlide> slides;
    BibleSlide open;
    for (const Verse &verse : verses) {
        const QString number = superscript(verse.n);
        const QString piece = numbers ? number + QLatin1Char(' ') + verse.t : verse.t;
        const QString candidate
            = open.text.isEmpty() ? piece : open.text + QLatin1Char(' ') + piece;
        if (fits(candidate, box, box.max)) {
            if (open.text.isEmpty())
                open.first = verse.n;
            open.text = candidate;
            open.last = verse.n;
            continue;
        }
        if (!open.text.isEmpty())
            slides.append(open);
        open = {};

        if (fits(piece, box, box.min)) {
            open = {piece, verse.n, verse.n, false};
            // A verse that needs a smaller size gets a slide of its own.
            if (!fits(piece, box, box.max)) {
                slides.append(open);
                open = {};
            }
            continue;
        }

        // Too long even at the smallest size: cut at clauses, or at words where a clause is too long.
        QStringList atoms;
        for (const QString &clause : pieces(verse.t)) {
            if (fits(number + QLatin1Char(' ') + clause + kSegue, box, box.min))
                atoms.append(clause);
            else
                atoms += clause.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        QString acc;
        bool first = true;
        for (const QString &atom : atoms) {
            if (acc.isEmpty()) {
                acc = first && numbers ? number + QLatin1Char(' ') + atom : atom;
                continue;
            }
            const QString joined = acc + QLatin1Char(' ') + atom;
            if (fits(joined + kSegue, box, box.min)) {
                acc = joined;
            } else {
                slides.append({acc + kSegue, verse.n, verse.n, true});
                acc = atom;
                first = false;
            }
        }
        // The final piece stays open so the next verse may still join it.
        open = {acc, verse.n, verse.n, false};
    }
    if (!open.text.isEmpty())
        slides.append(open);
    return slides;
}

QString reference(const QString &book, int chapter, const BibleSlide &slide,
                  const QString &translation)
{
    QString text = QStringLiteral("%1 %2:%3").arg(book).arg(chapter).arg(slide.first);
    if (slide.first < slide.last)
        text += QStringLiteral("-%1").arg(slide.last);
    if (!translation.isEmpty())
        text += QStringLiteral(" · ") + translation;
    return text;
}

} // namespace BibleSplit
