#include "textfit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// Answers kept: a text typed is looked up by every view of it before the next key.
constexpr int recentLimit = 8;
// Characters from which a text is first tried at its smallest size.
constexpr qsizetype longTextLength = 1000;

// The text item's own measure of how far a proportional line height moves the text's box.
int lineHeightOffset(const QFont &font, qreal lineHeight)
{
    const qreal fontHeight = std::ceil(QFontMetricsF(font).height());
    return static_cast<int>((1.0 - lineHeight) * fontHeight);
}

} // namespace

TextFit::TextFit(QObject *parent)
    : QObject(parent)
{
}

QVariantMap TextFit::fit(const QString &text, const QString &family, int weight, int capitals,
                         qreal spacing, int maximum, int minimum, qreal width, qreal height,
                         qreal lineHeight, int hAlign, int vAlign) const
{
    if (maximum < 1 || minimum < 1 || !(width > 0) || !(height > 0))
        return {{QStringLiteral("size"), 0}, {QStringLiteral("shift"), 0.0}};
    // As the text item's grouped font properties build its font.
    QFont font;
    font.setFamily(family);
    font.setWeight(QFont::Weight(weight));
    font.setCapitalization(QFont::Capitalization(capitals));
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    font.setPixelSize(maximum);

    const auto found = std::find_if(m_recent.cbegin(), m_recent.cend(), [&](const Entry &e) {
        return e.minimum == minimum && e.width == width && e.height == height
               && e.lineHeight == lineHeight && e.hAlign == hAlign && e.vAlign == vAlign
               && e.font == font && e.text == text;
    });
    Result result;
    if (found != m_recent.cend()) {
        result = found->result;
        // The newest first, so typing finds its text at once.
        if (found != m_recent.cbegin())
            m_recent.move(found - m_recent.cbegin(), 0);
    } else {
        result = compute(text, font, minimum, width, height, lineHeight, hAlign, vAlign);
        m_recent.prepend({text, font, minimum, width, height, lineHeight, hAlign, vAlign, result});
        if (m_recent.size() > recentLimit)
            m_recent.removeLast();
    }
    return {{QStringLiteral("size"), result.size}, {QStringLiteral("shift"), result.shift}};
}

TextFit::Result TextFit::compute(const QString &text, const QFont &font, int minimum, qreal width,
                                 qreal height, qreal lineHeight, int hAlign, int vAlign)
{
    // The text as the item lays it out: the first of several lengths, lines as line separators.
    QString layoutText = text;
    const qsizetype lengths = layoutText.indexOf(QLatin1Char('\x9c'));
    if (lengths != -1)
        layoutText.truncate(lengths);
    layoutText.replace(QLatin1Char('\n'), QChar::LineSeparator);

    QTextLayout layout;
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setAlignment(Qt::Alignment(hAlign));
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setText(layoutText);

    // Whether the text laid out at a whole size stays inside the box, each size laid out once;
    // `unbreakable` tells whether a line too wide holds one word alone.
    QHash<int, bool> tried;
    QFont sized = font;
    bool unbreakable = false;
    const auto fits = [&](int size) {
        const auto known = tried.constFind(size);
        if (known != tried.cend())
            return *known;
        sized.setPixelSize(size);
        layout.setFont(sized);
        layout.beginLayout();
        QRectF box;
        qreal y = 0;
        unbreakable = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(line.position().x(), y));
            y += line.height() * lineHeight;
            box = box.united(line.naturalTextRect());
            if (!unbreakable && line.naturalTextWidth() > width) {
                const QStringView words =
                    QStringView(layoutText).mid(line.textStart(), line.textLength()).trimmed();
                unbreakable = std::none_of(words.begin(), words.end(),
                                           [](QChar c) { return c.isSpace(); });
            }
        }
        layout.endLayout();
        const bool inside = !(box.width() > width) && !(box.height() > height);
        tried.insert(size, inside);
        return inside;
    };

    // The toolkit's search over real sizes, each trial laid out at its whole part; it ends on the
    // size of its last trial.
    const qreal threshold = 0.01;
    qreal large = font.pixelSize();
    qreal small = std::min<qreal>(minimum, large);
    qreal scaled = large;
    int current = font.pixelSize();
    // A word wider than the box at the smallest size is wider still at every larger one, and a
    // word is never broken: no trial can fit, and the search ends on the smallest size. Seen at
    // once, a very long line costs one or two layouts instead of one a trial; a long text, which
    // seldom fits at the largest size, is tried at the smallest first.
    const int smallest = static_cast<int>(small);
    const bool longText = layoutText.size() > longTextLength;
    if (small < large && (longText || !fits(current)) && !fits(smallest) && unbreakable) {
        current = smallest;
    } else {
        for (;;) {
            if (static_cast<int>(scaled) > 0)
                current = static_cast<int>(scaled);
            const bool inside = fits(current);
            if (qFuzzyCompare(small, large))
                break;
            if (!inside) {
                large = scaled;
                scaled = (small + large) / 2;
                continue;
            }
            small = scaled;
            if (large - small < threshold)
                break;
            scaled = (small + large) / 2;
        }
    }

    Result result;
    result.size = current;
    QFont drawn = font;
    drawn.setPixelSize(current);
    const int moved = lineHeightOffset(drawn, lineHeight) - lineHeightOffset(font, lineHeight);
    if (vAlign & Qt::AlignVCenter)
        result.shift = moved / 2.0;
    else if (vAlign & Qt::AlignBottom)
        result.shift = moved;
    return result;
}
