// Decks made by LibreOffice from our own .fodp files, drawn by our renderer: every text run
// written is found on its page, where it was written and in its own colour; every chart shows its
// series' colours and bars in proportion to the values LibreOffice cached.
#include "common/officedecks.h"
#include "common/testsupport.h"
#include "importers/pptx.h"

#include <QImage>
#include <QTest>

namespace {

// One piece of text reported by the renderer's trace callback. The page counts from 1, unlike the
// slide indices in the tests, and the rectangle is in pixels of the 1920-pixel-wide page.
struct Traced
{
    int page;
    QString text;
    QRectF rect;
};

// A pixel of the rectangle within `tolerance` of the colour in every channel.
bool holdsColor(const QImage &image, const QRectF &rect, const QColor &color, int tolerance = 24)
{
    // toAlignedRect rounds outward, so pixels the rectangle covers only in part are searched too.
    // The intersection keeps the reads inside the image; a rectangle wholly outside it gives an
    // empty range and the answer false.
    const QRect r = rect.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Reading a scan line as QRgb needs an image with 32 bits per pixel.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (std::abs(qRed(line[x]) - color.red()) <= tolerance
                && std::abs(qGreen(line[x]) - color.green()) <= tolerance
                && std::abs(qBlue(line[x]) - color.blue()) <= tolerance)
                return true;
        }
    }
    return false;
}

// The lengths of the bars of one colour in the rectangle, in reading order (left to right, or top
// to bottom for horizontal bars): height of vertical bars, width of horizontal ones. A patch of
// the colour smaller than `least` pixels (a legend swatch) is no bar.
QList<int> barLengths(const QImage &image, const QRectF &rect, const QColor &color, bool horizontal,
                      int least = 600)
{
    const QRect r = rect.toAlignedRect().intersected(image.rect());
    // A tolerance of 12 keeps the blended pixels at a bar's edge out of its measured length.
    const auto matches = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return std::abs(qRed(p) - color.red()) <= 12 && std::abs(qGreen(p) - color.green()) <= 12
               && std::abs(qBlue(p) - color.blue()) <= 12;
    };
    // One flag for each pixel of the clipped rectangle, row by row from its own corner. The width
    // is widened to qsizetype before the product, so a large area cannot overflow int.
    QList<bool> seen(qsizetype(r.width()) * r.height(), false);
    QList<QPair<int, int>> bars; // position along the slots, length
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const qsizetype at = qsizetype(y - r.top()) * r.width() + (x - r.left());
            if (seen[at] || !matches(x, y))
                continue;
            // The first unseen pixel of a patch starts a flood fill, which counts the patch and
            // grows its bounding box. An explicit stack takes the place of recursion, which could
            // go as deep as the patch has pixels.
            QRect box(x, y, 1, 1);
            int pixels = 0;
            QList<QPoint> stack{QPoint(x, y)};
            // A pixel is marked when it is pushed, not when it is popped. Otherwise several
            // neighbours could push the same one and the count would be too high.
            seen[at] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                ++pixels;
                box |= QRect(p, QSize(1, 1));
                // Only the four side neighbours count, so patches that touch at a corner stay
                // apart, while bars of one colour that share an edge would be measured as a single
                // bar.
                for (const QPoint &n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1),
                                        p - QPoint(0, 1)}) {
                    // This must come before the index is computed: a point one step past the right
                    // edge would otherwise map to the first pixel of the next row.
                    if (!r.contains(n))
                        continue;
                    const qsizetype k = qsizetype(n.y() - r.top()) * r.width() + (n.x() - r.left());
                    if (!seen[k] && matches(n.x(), n.y())) {
                        seen[k] = true;
                        stack.append(n);
                    }
                }
            }
            // The pair holds where the bar stands, then how long it is. A box with left 100, 40
            // wide and 300 high, gives (100, 300) for vertical bars.
            if (pixels >= least)
                bars.append(horizontal ? qMakePair(box.top(), box.width())
                                       : qMakePair(box.left(), box.height()));
        }
    }
    // The scan meets patches by their topmost pixel, so on a common baseline the taller of two
    // vertical bars is found first. Sorting by position restores slot order: heights 50 at x 100
    // and 300 at x 200 come out as 50, 300.
    std::sort(bars.begin(), bars.end());
    QList<int> lengths;
    for (const auto &bar : std::as_const(bars))
        lengths.append(bar.second);
    return lengths;
}

// A colour laid at `alpha` over a ground.
QColor over(const QColor &color, int alpha, const QColor &ground)
{
    // Adding 127 before the division rounds to the nearest integer. At alpha 170, channel 100 over
    // 201 is 34085 / 255, about 133.67, and gives 134 where plain truncation would give 133.
    const auto mix = [&](int c, int g) { return (c * alpha + g * (255 - alpha) + 127) / 255; };
    return QColor(mix(color.red(), ground.red()), mix(color.green(), ground.green()),
                  mix(color.blue(), ground.blue()));
}

} // namespace

class TstPptxOffice : public QObject
{
    Q_OBJECT

    TestSupport::ScratchDir dir;
    // Filled by initTestCase, which Qt Test runs before the _data functions, so those can build
    // their rows from it. Afterwards it is only read.
    QList<OfficeDecks::DeckInfo> decks;
    QStringList chartPages; // the chart deck, drawn once

private Q_SLOTS:
    // Writes the source decks and converts them all in one call. The other slots open the results
    // as pptx/<deck name>.pptx in the scratch folder. If this slot fails, Qt Test runs none of the
    // tests.
    void initTestCase()
    {
        QString error;
        decks = OfficeDecks::writeDecks(dir.filePath(QStringLiteral("fodp")), &error);
        QVERIFY2(!decks.isEmpty(), qPrintable(error));
        QStringList inputs;
        for (const OfficeDecks::DeckInfo &deck : std::as_const(decks))
            inputs << deck.fodp;
        QVERIFY2(OfficeDecks::convert(inputs, OfficeDecks::pptxFilter(),
                                      dir.filePath(QStringLiteral("pptx")),
                                      dir.filePath(QStringLiteral("profilo")), &error),
                 qPrintable(error));
    }

    // Checks the image comparison itself: identical pages score exactly 1, a shifted page scores
    // less than 0.9, and a blank page less than the shifted one.
    void similarityMeasure()
    {
        QImage page = QImage::fromData(OfficeDecks::photoPng(7, 960, 540));
        QImage blank(960, 540, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QImage moved = page;
        // The copy shares its pixels with page until this write, which detaches it. Page stays as
        // it was, and moved keeps its size and format.
        moved.fill(Qt::white);
        {
            // The inner block destroys the painter before the image is read, so that painting is
            // finished by then.
            QPainter painter(&moved);
            painter.drawImage(120, 0, page);
        }
        QCOMPARE(OfficeDecks::similarity(page, page), 1.0);
        QCOMPARE(OfficeDecks::similarity(blank, blank), 1.0);
        const double shifted = OfficeDecks::similarity(page, moved);
        const double empty = OfficeDecks::similarity(page, blank);
        QVERIFY2(shifted < 0.9 && empty < shifted,
                 qPrintable(QStringLiteral("moved %1, blank %2").arg(shifted).arg(empty)));
        // Size does not matter, only what is drawn.
        QVERIFY(OfficeDecks::similarity(page, page.scaledToWidth(1920, Qt::SmoothTransformation))
                > 0.97);
    }

    // Each chart of the chart deck, saved by LibreOffice with its cached values, drawn by us:
    // every series colour (every slice's, for pies) inside the chart's frame, and bars as long as
    // their values say.
    void chartsOnTheirPages_data()
    {
        // Both columns are indices from 0: the slide within its deck, then the chart within that
        // slide. The row name shows the slide counted from 1.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("chart");
        for (const OfficeDecks::DeckInfo &deck : std::as_const(decks)) {
            for (int s = 0; s < deck.slides.size(); ++s) {
                for (int c = 0; c < deck.slides[s].charts.size(); ++c)
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2: %3")
                                                 .arg(deck.name)
                                                 .arg(s + 1)
                                                 .arg(deck.slides[s].charts[c].title)))
                        << s << c;
            }
        }
    }

    void chartsOnTheirPages()
    {
        QFETCH(int, page);
        QFETCH(int, chart);
        // The rows carry no deck, so page and chart are looked up in this one: the first deck
        // whose first slide is flagged as a chart slide. The indices hold only while the charts
        // are all in that deck.
        const auto deck = std::find_if(decks.cbegin(), decks.cend(), [](const auto &d) {
            return !d.slides.isEmpty() && d.slides.first().chart;
        });
        QVERIFY(deck != decks.cend());
        // The first row to get here renders the whole deck and later rows reuse the pages. A
        // failed check returns before the assignment, so the next row renders again.
        if (chartPages.isEmpty()) {
            const Pptx::Result result = Pptx::render(
                dir.filePath(QStringLiteral("pptx/%1.pptx").arg(deck->name)),
                dir.filePath(QStringLiteral("grafici-disegnati")), 1920, nullptr);
            QCOMPARE(result.error, QString());
            QCOMPARE(result.notDrawn, 0);
            chartPages = result.pages;
        }
        // One page per slide is required before page is used as an index into chartPages.
        QCOMPARE(chartPages.size(), deck->slides.size());
        const QImage image(chartPages[page]);
        const OfficeDecks::ChartInfo &c = deck->slides[page].charts[chart];
        const QRectF frame = OfficeDecks::toPixels(c.cm, 1920);

        QList<QColor> colors;
        if (c.isPie()) {
            colors = c.pointColors;
        } else {
            // Areas are expected at alpha 170 over the master's ground, so a black series on white
            // would be looked for as grey 85. Other kinds are expected in their plain colour.
            for (const OfficeDecks::ChartSeries &s : c.series)
                colors.append(c.kind == QLatin1String("area")
                                  ? over(s.color, 170, OfficeDecks::masterGround())
                                  : s.color);
        }
        for (const QColor &color : std::as_const(colors))
            QVERIFY2(holdsColor(image, frame, color, 8),
                     qPrintable(QStringLiteral("no pixel of %1 in the frame").arg(color.name())));

        // Lengths are measured for bar charts only; for the other kinds the colour check above is
        // the whole test.
        if (c.kind != QLatin1String("bar"))
            return;
        const OfficeDecks::ChartSeries &first = c.series.first();
        const QList<int> lengths = barLengths(image, frame, first.color, c.horizontal);
        // Equal counts make lengths[k] and values[k] belong together below. A bar under the
        // 600-pixel minimum, or two merged into one, fails here.
        QCOMPARE(lengths.size(), first.values.size());
        for (qsizetype k = 1; k < lengths.size(); ++k) {
            // Dividing by the first bar cancels the axis scale, provided the axis starts at zero.
            // Values 4 and 6 drawn as 200 and 300 pixels give 1.5 both ways; at 5 percent the
            // second bar may be off by 15 pixels.
            const double drawn = double(lengths[k]) / lengths[0];
            const double cached = first.values[k] / first.values[0];
            QVERIFY2(std::abs(drawn / cached - 1) <= 0.05,
                     qPrintable(QStringLiteral("bar %1 is %2 of the first, its value %3")
                                    .arg(k)
                                    .arg(drawn)
                                    .arg(cached)));
        }
    }

    void runsOnTheirPages_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < decks.size(); ++i)
            QTest::newRow(qPrintable(decks[i].name)) << i;
    }

    void runsOnTheirPages()
    {
        QFETCH(int, index);
        const OfficeDecks::DeckInfo &deck = decks[index];
        const QString pptx = dir.filePath(QStringLiteral("pptx/%1.pptx").arg(deck.name));
        QVERIFY(QFile::exists(pptx));

        QList<Traced> traced;
        // The callback appends to a local list by reference, so the list has to outlive the render
        // call. It is searched only after that call has returned.
        const Pptx::TextTrace trace = [&](int page, const QString &text, const QRectF &rect) {
            traced.append({page, text, rect});
        };
        const Pptx::Result result
            = Pptx::render(pptx, dir.filePath(QStringLiteral("pagine/") + deck.name), 1920,
                           nullptr, &trace);
        QCOMPARE(result.error, QString());
        QCOMPARE(result.notDrawn, 0);
        // LibreOffice's own theme names Arial as the heading font; every text is DejaVu Sans.
        for (const QString &font : result.fonts)
            QVERIFY2(font == QLatin1String("Arial"), qPrintable(font));
        QCOMPARE(result.pages.size(), deck.slides.size());

        const QRectF pageRect(0, 0, 1920, 1080);
        for (int s = 0; s < deck.slides.size(); ++s) {
            const QImage image(result.pages[s]);
            QCOMPARE(image.size(), QSize(1920, 1080));
            for (const OfficeDecks::TextFrame &frame : deck.slides[s].frames) {
                const QRectF written = OfficeDecks::toPixels(frame.cm, 1920);
                for (const OfficeDecks::Run &run : frame.runs) {
                    const QString where = QStringLiteral("page %1, \"%2\"").arg(s + 1).arg(run.text);
                    // Several frames may hold the same words: the one drawn over this frame.
                    const Traced *drawn = nullptr;
                    // There is no break, so the last matching piece wins. The text is tested with
                    // contains because a traced piece may be longer than the run. The pointer
                    // stays valid since the list no longer changes.
                    for (const Traced &t : std::as_const(traced)) {
                        if (t.page == s + 1 && t.text.contains(run.text)
                            && t.rect.intersects(written))
                            drawn = &t;
                    }
                    QVERIFY2(drawn, qPrintable(where + QStringLiteral(": not drawn over its frame")));
                    // One pixel of slack on each side lets a rectangle that starts at -0.6 pass.
                    QVERIFY2(pageRect.adjusted(-1, -1, 1, 1).contains(drawn->rect),
                             qPrintable(where + QStringLiteral(": drawn outside the page")));
                    // The search covers the traced rectangle, not the whole frame, with the wider
                    // default tolerance of 24, since thin glyph strokes are mostly blended edge
                    // pixels.
                    QVERIFY2(holdsColor(image, drawn->rect, run.color),
                             qPrintable(where + QStringLiteral(": no pixel of ") + run.color.name()));
                }
            }
        }
    }
};

QTEST_MAIN(TstPptxOffice)
#include "tst_pptxoffice.moc"
