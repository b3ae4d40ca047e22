/*
 * Draws a chart frame from the values cached in its chart part. Control starts in drawChart, which
 * follows the relationship to the part, takes the first plot kind it finds, turns its XML into a
 * list of Series and, except for pies, works out a value axis. Title and legend then each cut a
 * band off a Frame, and what is left of it goes to the pie or the axis painter, so those bands
 * must be taken first. Both painters read the first series without checking and the axis painter
 * divides by the axis range, so drawChart refuses empty charts and unusable axes beforehand.
 */
#include "importers/pptxdraw.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <map>

namespace Pptx {

// The order is the order of use, and the length must match the "% 6" in seriesOf and accentColor.
const QList<QString> accents{QStringLiteral("accent1"), QStringLiteral("accent2"),
                             QStringLiteral("accent3"), QStringLiteral("accent4"),
                             QStringLiteral("accent5"), QStringLiteral("accent6")};

// Points may be sparse, repeated or out of order. With c:ptCount 5 and points at 0 and 3, the list
// has five entries, of which 1, 2 and 4 are empty; of two points with one index the later wins.
QList<QString> cachePoints(const QDomElement &e)
{
    if (e.isNull())
        return {};
    QDomElement cache;
    // The first path that exists wins, even if it holds no points. Of a multi-level reference only
    // its first c:lvl is read.
    for (const char *path : {"c:strRef/c:strCache", "c:numRef/c:numCache", "c:strLit", "c:numLit",
                             "c:multiLvlStrRef/c:multiLvlStrCache/c:lvl"}) {
        cache = el(e, QLatin1String(path));
        if (!cache.isNull())
            break;
    }
    if (cache.isNull())
        return {};
    std::map<qsizetype, QString> points;
    for (QDomElement pt = cache.firstChildElement(QStringLiteral("c:pt")); !pt.isNull();
         pt = pt.nextSiblingElement(QStringLiteral("c:pt"))) {
        bool ok = false;
        const qlonglong idx = pt.attribute(QStringLiteral("idx")).toLongLong(&ok);
        // A point whose index is absent or unreadable lands at 0.
        const qsizetype k = ok ? qsizetype(idx) : 0;
        // The bound keeps a count or index from the file from costing memory and time.
        if (k < 0 || k >= maxCachePoints)
            continue;
        points[k] = pt.firstChildElement(QStringLiteral("c:v")).text();
    }
    // The map is sorted, so its last key is the highest index kept. The list must reach at least
    // that far, whatever c:ptCount says, or the writes by index below would run past its end.
    const double known = points.empty() ? 0 : double(points.rbegin()->first + 1);
    const double count
        = num(cache.firstChildElement(QStringLiteral("c:ptCount")), QStringLiteral("val"), known);
    const qsizetype size
        = qsizetype(std::clamp(std::max(std::trunc(count), known), 0.0, double(maxCachePoints)));
    QList<QString> result(size);
    for (const auto &[k, text] : points)
        result[k] = text;
    return result;
}

// A null chartKind gives an empty list, which drawChart relies on when the plot area holds no
// chart.
QList<Series> seriesOf(const Ctx &ctx, const QDomElement &chartKind)
{
    QList<Series> list;
    int i = 0;
    for (QDomElement ser = chartKind.firstChildElement(QStringLiteral("c:ser")); !ser.isNull();
         ser = ser.nextSiblingElement(QStringLiteral("c:ser")), ++i) {
        Series s;
        const QList<QString> name = cachePoints(ser.firstChildElement(QStringLiteral("c:tx")));
        if (!name.isEmpty())
            s.name = name.first();
        s.categories = cachePoints(ser.firstChildElement(QStringLiteral("c:cat")));
        const QList<QString> values = cachePoints(ser.firstChildElement(QStringLiteral("c:val")));
        s.values.reserve(values.size());
        // The file writes numbers with a decimal point, so they are read in the C locale and not
        // in the user's. Text that is no number becomes 0 instead of being skipped, which keeps
        // each value at the index of its category.
        const QLocale c = QLocale::c();
        for (const QString &text : values) {
            bool ok = false;
            const double v = c.toDouble(text.trimmed(), &ok);
            // "inf" and "nan" would make the axis undefined.
            s.values.append(ok && std::isfinite(v) ? v : 0);
        }
        // The fill colour comes first, then the line colour, then the theme accent by position:
        // the seventh series takes accent1 again.
        if (!colorIn(ctx, el(ser, QStringLiteral("c:spPr/a:solidFill")), s.color)
            && !colorIn(ctx, el(ser, QStringLiteral("c:spPr/a:ln/a:solidFill")), s.color))
            s.color = ctx.theme.colors.value(accents[i % 6], QColor(0x44, 0x72, 0xC4));
        list.append(s);
    }
    return list;
}

// The step is a quarter of the range rounded up to a whole multiple of its power of ten, and the
// maximum is the next multiple of that step. For 0 to 37 the quarter is 9.25, the step 10 and the
// maximum 40.
Axis axisOf(double lo, double hi)
{
    Axis axis;
    axis.lo = lo;
    // Equal bounds, as when all values are 0, would leave no range to divide; 0 to 1 is used then,
    // which ends up as 0 to 1.2 with a step of 0.3.
    const double top = hi == lo ? lo + 1 : hi;
    const double s0 = (top - lo) / 4;
    if (!std::isfinite(s0) || s0 <= 0)
        return axis;
    const double m = std::pow(10.0, std::floor(std::log10(s0)));
    const double step = std::ceil(s0 / m) * m;
    if (!std::isfinite(step) || step <= 0)
        return axis;
    axis.max = std::ceil(top / step) * step;
    axis.range = axis.max - lo;
    axis.ok = std::isfinite(axis.max) && std::isfinite(axis.range) && axis.range > 0;
    return axis;
}

namespace {

// Uses the default locale, since this text is shown to the reader. With six significant digits,
// 1234567 turns into exponent form.
QString numberText(double v)
{
    return QLocale().toString(v, 'g', 6);
}

// Pie slices and their legend squares both take their colour from here, by slice index.
QColor accentColor(const Ctx &ctx, qsizetype i)
{
    return ctx.theme.colors.value(accents[i % 6], QColor(Qt::gray));
}

// Joins the runs of each paragraph directly and the paragraphs with a space. A title without rich
// text gives an empty string, which lets drawChart fall back to the series name.
QString titleOf(const QDomElement &title)
{
    QStringList paragraphs;
    for (QDomElement p
         = el(title, QStringLiteral("c:tx/c:rich")).firstChildElement(QStringLiteral("a:p"));
         !p.isNull(); p = p.nextSiblingElement(QStringLiteral("a:p"))) {
        QString text;
        for (QDomElement r = p.firstChildElement(QStringLiteral("a:r")); !r.isNull();
             r = r.nextSiblingElement(QStringLiteral("a:r")))
            text += r.firstChildElement(QStringLiteral("a:t")).text();
        paragraphs << text;
    }
    return paragraphs.join(QLatin1Char(' '));
}

// Series may differ in length while the loops run to the longest one, so a value past the end
// counts as 0.
double valueAt(const Series &s, qsizetype k)
{
    return k < s.values.size() ? s.values[k] : 0;
}

// The area still free for drawing, in page pixels: left edge, top, width and height, then the line
// height of the chart font, which spacing is measured in.
struct Frame
{
    double x0, T, W, H, h;
    QColor text;
};

// Draws the first series only, in the largest square centred in the frame.
void drawPie(QPainter &painter, const Ctx &ctx, const QDomElement &kind, bool doughnut,
             const QList<Series> &series, const Frame &f)
{
    const QList<double> &values = series.first().values;
    double total = 0;
    // Negative values count as 0 here and in the spans, so the slices add up to one full turn.
    for (double v : values)
        total += std::max(v, 0.0);
    const double d = std::min(f.W, f.H);
    const QRectF square(f.x0 + f.W / 2 - d / 2, f.T + f.H / 2 - d / 2, d, d);
    const QDomElement firstSer = kind.firstChildElement(QStringLiteral("c:ser"));
    QPen outline(QBrush(Qt::white), std::max(1.0, 2 * 12700 * ctx.scale));
    // QPainter counts in sixteenths of a degree, anticlockwise from three o'clock: 1440 is twelve
    // o'clock and a negative span runs clockwise. Values 1 and 3 give spans of -1440 and -4320.
    // The sum stays a double, so rounding to int does not build up from slice to slice.
    double angle = 1440;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double span = total > 0 ? std::max(values[i], 0.0) / total * 360 * -16 : 0;
        QColor color = accentColor(ctx, i);
        for (QDomElement dPt = firstSer.firstChildElement(QStringLiteral("c:dPt")); !dPt.isNull();
             dPt = dPt.nextSiblingElement(QStringLiteral("c:dPt"))) {
            // A c:dPt without an index reads as -1, which matches no slice.
            const double idx
                = num(dPt.firstChildElement(QStringLiteral("c:idx")), QStringLiteral("val"), -1);
            if (std::trunc(idx) == double(i))
                colorIn(ctx, el(dPt, QStringLiteral("c:spPr/a:solidFill")), color);
        }
        painter.setBrush(color);
        painter.setPen(outline);
        painter.drawPie(square, int(angle), int(span));
        angle += span;
    }
    // The hole is a white disc of half the pie's radius painted over the slices, so it does not
    // show what lies behind the chart.
    if (doughnut) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(square.center(), d / 4, d / 4);
    }
}

qsizetype longest(const QList<Series> &series)
{
    qsizetype count = 0;
    for (const Series &s : series)
        count = std::max(count, s.values.size());
    return count;
}

bool isStacked(const QDomElement &kindElement)
{
    return kindElement.firstChildElement(QStringLiteral("c:grouping"))
        .attribute(QStringLiteral("val"))
        .contains(QLatin1String("stacked"));
}

// The value range through 0, of the stacked sums when the chart stacks.
Axis valueAxis(const QDomElement &kindElement, const QList<Series> &series)
{
    const bool stacked = isStacked(kindElement);
    const qsizetype count = longest(series);
    // Starting both bounds at 0 keeps the zero line on the axis, where bars and areas begin.
    double lo = 0, hi = 0;
    for (qsizetype k = 0; k < count; ++k) {
        double sum = 0;
        for (const Series &s : series) {
            const double v = valueAt(s, k);
            if (stacked) {
                sum += v;
            } else {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
        if (stacked) {
            lo = std::min(lo, sum);
            hi = std::max(hi, sum);
        }
    }
    return axisOf(lo, hi);
}

// Needs at least one series and an axis that is ok. The painter must already carry the chart font,
// because labels are measured with it.
void drawAxisPlot(QPainter &painter, const Ctx &ctx, const QDomElement &kindElement,
                  const QString &kind, const QList<Series> &series, const Axis &axis, Frame f)
{
    const bool stacked = isStacked(kindElement);
    const qsizetype count = longest(series);
    const bool horizontal = kind == QLatin1String("barChart")
                            && kindElement.firstChildElement(QStringLiteral("c:barDir"))
                                       .attribute(QStringLiteral("val"))
                                   == QLatin1String("bar");
    const QFontMetricsF metrics(painter.font());
    const double h = f.h;
    // Upright charts reserve this strip at the left for value labels. Horizontal bars put category
    // names there instead and size the strip by the widest name.
    const double labelW = metrics.horizontalAdvance(numberText(axis.max)) + h / 2;
    double PL = horizontal ? f.x0 : f.x0 + labelW;
    double PW = horizontal ? f.W : f.W - labelW;
    // Leaves 1.4 line heights below the plot for the labels under it.
    const double H = f.H - 1.4 * h;
    const double PT = f.T, PB = f.T + H;
    if (horizontal) {
        double w = 0;
        for (const QString &c : series.first().categories)
            w = std::max(w, metrics.horizontalAdvance(c));
        PL += w + h / 2;
        PW -= w + h / 2;
    }

    QColor grid = f.text;
    grid.setAlpha(40);
    // Five lines cut the range into quarters, so 0 to 40 is labelled 0, 10, 20, 30 and 40.
    for (int i = 0; i <= 4; ++i) {
        const double v = axis.lo + axis.range * i / 4;
        const QString text = numberText(v);
        painter.setPen(QPen(grid, 1));
        if (!horizontal) {
            const double y = PB - i * H / 4;
            painter.drawLine(QPointF(PL, y), QPointF(PL + PW, y));
            painter.setPen(f.text);
            painter.drawText(QRectF(f.x0, y - h / 2, labelW - 0.3 * h, h),
                             Qt::AlignRight | Qt::AlignVCenter, text);
        } else {
            const double x = PL + i * PW / 4;
            painter.drawLine(QPointF(x, PT), QPointF(x, PB));
            painter.setPen(f.text);
            painter.drawText(QRectF(x - 40, PB + 2, 80, h), Qt::AlignHCenter | Qt::AlignTop, text);
        }
    }

    // At least one slot, so series without values do not cause a division by zero.
    const qsizetype slots = std::max<qsizetype>(count, 1);
    const double slot = (horizontal ? H : PW) / slots;
    const QList<QString> &categories = series.first().categories;
    painter.setPen(f.text);
    for (qsizetype j = 0; j < slots; ++j) {
        const QString label = j < categories.size() ? categories[j] : QString();
        // Names under an upright chart are shortened to their slot so that neighbours do not
        // overlap; beside horizontal bars the strip was already made wide enough.
        if (!horizontal)
            painter.drawText(QRectF(PL + j * slot, PB + 2, slot, 1.3 * h),
                             Qt::AlignHCenter | Qt::AlignTop,
                             metrics.elidedText(label, Qt::ElideRight, slot));
        else
            painter.drawText(QRectF(f.x0, PT + j * slot, PL - f.x0 - 0.3 * h, slot),
                             Qt::AlignRight | Qt::AlignVCenter, label);
    }

    // Pixel y grows downwards, so axis.lo sits at PB and axis.max at PT. With a range of 0 to 40
    // over 200 pixels, the value 10 lies 50 pixels above PB.
    const auto yOf = [&](double v) { return PB - (v - axis.lo) / axis.range * H; };
    if (kind == QLatin1String("barChart") || kind == QLatin1String("bar3DChart")) {
        // The gap is split between both sides of the slot. In a slot of 100 with two series side
        // by side, the bars are 35 wide and start at 15 and 50; a stacked bar takes all 70.
        const double gap = 0.3 * slot;
        const double b = (slot - gap) / (stacked ? 1 : series.size());
        painter.setPen(Qt::NoPen);
        for (qsizetype k = 0; k < count; ++k) {
            // Running sum of this category. Stacked values 3 and 4 are drawn from 0 to 3 and from
            // 3 to 7; unstacked bars ignore it and start at 0.
            double c = 0;
            for (qsizetype l = 0; l < series.size(); ++l) {
                const double v = valueAt(series[l], k);
                const double start = stacked ? c : 0;
                const double offset = stacked ? 0 : l * b;
                painter.setBrush(series[l].color);
                if (!horizontal) {
                    const double x = PL + k * slot + gap / 2 + offset;
                    const double y1 = yOf(start), y2 = yOf(start + v);
                    // A negative value puts its end below its start, so the smaller coordinate and
                    // the absolute difference keep the rectangle's size from going negative.
                    painter.drawRect(QRectF(x, std::min(y1, y2), b, std::abs(y2 - y1)));
                } else {
                    const double y = PT + k * slot + gap / 2 + offset;
                    const double x1 = PL + (start - axis.lo) / axis.range * PW;
                    const double x2 = PL + (start + v - axis.lo) / axis.range * PW;
                    painter.drawRect(QRectF(std::min(x1, x2), y, std::abs(x2 - x1), b));
                }
                c += v;
            }
        }
        return;
    }

    // Kinds that are neither bars nor areas end up as lines over the category slots.
    const bool area = kind.startsWith(QLatin1String("area"));
    for (const Series &s : series) {
        if (s.values.isEmpty())
            continue;
        QPolygonF points;
        // Points sit at slot centres. The loop stops at the series' own length, so a short series
        // ends early and does not drop to 0.
        for (qsizetype k = 0; k < s.values.size(); ++k)
            points << QPointF(PL + (k + 0.5) * slot, yOf(s.values[k]));
        if (area) {
            // Closes the outline along the zero line: down from the last point, back to below the
            // first.
            const double zero = yOf(0);
            points << QPointF(points.last().x(), zero) << QPointF(points.first().x(), zero);
            QColor fill = s.color;
            // Partly transparent, so areas painted earlier show through later ones.
            fill.setAlpha(170);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawPolygon(points, Qt::OddEvenFill);
        } else {
            painter.setPen(QPen(QBrush(s.color), std::max(2.0, 28575 * ctx.scale), Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(points);
        }
    }
}

} // namespace

QFont chartFont(const Ctx &ctx)
{
    // 152400 EMU are 12 points. On a page 12192000 EMU wide drawn at 1920 pixels that gives 24
    // pixels; the floor of 8 applies to small pages.
    QFont font(ctx.theme.minorFont.isEmpty() ? QStringLiteral("Helvetica") : ctx.theme.minorFont);
    font.setPixelSize(std::max(8, int(std::lround(152400 * ctx.scale))));
    return font;
}

// Each early return comes before painter.save(), so save and restore stay paired. Whatever cannot
// be drawn adds one to ctx.notDrawn; a cancelled page does not.
void drawChart(QPainter &painter, Ctx &ctx, const Part &part, const QDomElement &frame,
               const QString &id, const Map &map)
{
    const Geo geo = geoOf(ctx, el(frame, QStringLiteral("p:xfrm")), map);
    const auto target = part.rels.constFind(id);
    if (target == part.rels.cend() || !geo.ok || target->isEmpty() || !ctx.pkg) {
        ++ctx.notDrawn;
        return;
    }
    const Part &chartPart = ctx.pkg->part(*target);
    // Asked again here because loading and parsing the part may have taken a while.
    if (ctx.cancelled())
        return;
    const QDomElement chart
        = chartPart.doc.documentElement().firstChildElement(QStringLiteral("c:chart"));
    QDomElement kindElement;
    // Stops at the first plot kind, so a combined chart shows only that one. Layout and axis
    // elements are passed over because their names do not end in "Chart".
    for (QDomElement e = chart.firstChildElement(QStringLiteral("c:plotArea")).firstChildElement();
         !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().endsWith(QLatin1String("Chart"))) {
            kindElement = e;
            break;
        }
    }
    const QList<Series> series = seriesOf(ctx, kindElement);
    // Also catches a chart part that is missing or broken, since every look-up on a null element
    // gives null again.
    if (kindElement.isNull() || series.isEmpty()) {
        ++ctx.notDrawn;
        return;
    }
    const QString kind = kindElement.tagName().section(QLatin1Char(':'), -1);
    const bool pie = kind == QLatin1String("pieChart") || kind == QLatin1String("pie3DChart")
                     || kind == QLatin1String("doughnutChart");

    // A range that overflows, or is empty, has no axis to draw on.
    const Axis axis = pie ? Axis() : valueAxis(kindElement, series);
    if (!pie && !axis.ok) {
        ++ctx.notDrawn;
        return;
    }

    const QFont font = chartFont(ctx);
    Frame f;
    f.text = ctx.theme.colors.value(ctx.clrMap.value(QStringLiteral("tx1"), QStringLiteral("dk1")),
                                    QColor(0x40, 0x40, 0x40));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    f.h = metrics.height();
    const QRectF &R = geo.rect;
    f.x0 = R.left() + f.h / 2;
    f.T = R.top() + f.h / 2;
    f.W = R.width() - f.h;
    f.H = R.height() - f.h;

    const QDomElement title = chart.firstChildElement(QStringLiteral("c:title"));
    QString titleText = title.isNull() ? QString() : titleOf(title);
    // A c:title without text of its own stands for the series name, which is unambiguous only with
    // a single series.
    if (!title.isNull() && titleText.isEmpty() && series.size() == 1)
        titleText = series.first().name;
    if (!titleText.isEmpty()
        && chart.firstChildElement(QStringLiteral("c:autoTitleDeleted"))
                   .attribute(QStringLiteral("val"))
               != QLatin1String("1")) {
        QFont titleFont = font;
        titleFont.setPixelSize(int(std::lround(font.pixelSize() * 1.3)));
        const double band = 1.4 * QFontMetricsF(titleFont).height();
        painter.setFont(titleFont);
        painter.setPen(f.text);
        painter.drawText(QRectF(f.x0, f.T, f.W, band), Qt::AlignCenter | Qt::TextSingleLine,
                         titleText);
        // Top and height change by the same amount, so the bottom edge, where the legend goes,
        // stays in place.
        f.T += band;
        f.H -= band;
        // drawAxisPlot measures with the painter's font, so the title font must not stay set.
        painter.setFont(font);
    }

    if (!chart.firstChildElement(QStringLiteral("c:legend")).isNull()) {
        QList<QString> entries;
        if (pie) {
            // A pie has one colour per category, other charts one per series, so the legend names
            // accordingly.
            entries = series.first().categories;
        } else {
            for (const Series &s : series)
                entries << s.name;
        }
        const double ly = f.T + f.H - f.h;
        // The widths are summed first so that the row can be centred. The 1.6 line heights per
        // entry must equal the advance in the drawing loop; with a line height of 20, the square
        // is 12 wide, the text starts at 17 and the next entry follows 32 plus the text width on.
        double total = 0;
        for (const QString &e : std::as_const(entries))
            total += 1.6 * f.h + metrics.horizontalAdvance(e);
        double x = f.x0 + f.W / 2 - total / 2;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            painter.fillRect(QRectF(x, ly + 0.2 * f.h, 0.6 * f.h, 0.6 * f.h),
                             pie ? accentColor(ctx, i) : series[i].color);
            painter.setPen(f.text);
            painter.drawText(QPointF(x + 0.85 * f.h, ly + metrics.ascent()), entries[i]);
            x += 1.6 * f.h + metrics.horizontalAdvance(entries[i]);
        }
        f.H -= 1.5 * f.h;
    }

    if (pie)
        drawPie(painter, ctx, kindElement, kind == QLatin1String("doughnutChart"), series, f);
    else
        drawAxisPlot(painter, ctx, kindElement, kind, series, axis, f);
    painter.restore();
}

} // namespace Pptx
