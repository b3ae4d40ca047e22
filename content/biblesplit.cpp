#include "content/biblesplit.h"

#include <QFont>
#include <QRegularExpression>
#include <QTextLayout>

#include <memory>
#include <utility>
#include <vector>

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

// Lays texts out in the box at a pixel size. The font and the layout of each size are set up
// once and used for every test of a split; each test still lays out its whole text.
class Fitter
{
public:
    explicit Fitter(const TextBox &box) : m_box(box)
    {
        m_option.setWrapMode(QTextOption::WordWrap);
    }

    bool fits(const QString &text, double size)
    {
        // Odd template values must not turn into an invalid pixel size.
        QTextLayout &layout = layoutFor(qRound(qBound(1.0, size, 10000.0)));
        double height = 0;
        for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
            layout.setText(paragraph);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(m_box.w);
                if (line.naturalTextWidth() > m_box.w + 0.5) {
                    layout.endLayout();
                    return false;
                }
                height += line.height() * m_box.interlinea;
            }
            layout.endLayout();
        }
        return height <= m_box.h;
    }

private:
    // A split uses two sizes at most: the box's largest and smallest.
    QTextLayout &layoutFor(int pixelSize)
    {
        for (const auto &[size, layout] : m_layouts) {
            if (size == pixelSize)
                return *layout;
        }
        QFont font(m_box.font);
        font.setPixelSize(pixelSize);
        font.setWeight(QFont::Weight(qBound(1, m_box.peso, 1000)));
        auto layout = std::make_unique<QTextLayout>(QString(), font);
        layout->setTextOption(m_option);
        return *m_layouts.emplace_back(pixelSize, std::move(layout)).second;
    }

    const TextBox &m_box;
    QTextOption m_option;
    std::vector<std::pair<int, std::unique_ptr<QTextLayout>>> m_layouts;
};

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
    return Fitter(box).fits(text, size);
}

QList<BibleSlide> split(const QList<Verse> &verses, const TextBox &box, bool numbers)
{
    Fitter fitter(box);
    QList<BibleSlide> slides;
    BibleSlide open;
    for (const Verse &verse : verses) {
        const QString number = superscript(verse.n);
        const QString piece = numbers ? number + QLatin1Char(' ') + verse.t : verse.t;
        const QString candidate
            = open.text.isEmpty() ? piece : open.text + QLatin1Char(' ') + piece;
        if (fitter.fits(candidate, box.max)) {
            if (open.text.isEmpty())
                open.first = verse.n;
            open.text = candidate;
            open.last = verse.n;
            continue;
        }
        if (!open.text.isEmpty())
            slides.append(open);
        open = {};

        if (fitter.fits(piece, box.min)) {
            open = {piece, verse.n, verse.n, false};
            // A verse that needs a smaller size gets a slide of its own.
            if (!fitter.fits(piece, box.max)) {
                slides.append(open);
                open = {};
            }
            continue;
        }

        // Too long even at the smallest size: cut at clauses, or at words where a clause is too long.
        QStringList atoms;
        for (const QString &clause : pieces(verse.t)) {
            if (fitter.fits(number + QLatin1Char(' ') + clause + kSegue, box.min))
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
            if (fitter.fits(joined + kSegue, box.min)) {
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
