// Decks made by LibreOffice from our own .fodp files, drawn by our renderer: every text run
// written is found on its page, where it was written and in its own colour.
#include "common/officedecks.h"
#include "common/testsupport.h"
#include "importers/pptx.h"

#include <QImage>
#include <QTest>

namespace {

struct Traced
{
    int page;
    QString text;
    QRectF rect;
};

// A pixel of the rectangle within `tolerance` of the colour in every channel.
bool holdsColor(const QImage &image, const QRectF &rect, const QColor &color, int tolerance = 24)
{
    const QRect r = rect.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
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

} // namespace

class TstPptxOffice : public QObject
{
    Q_OBJECT

    TestSupport::ScratchDir dir;
    QList<OfficeDecks::DeckInfo> decks;

private Q_SLOTS:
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

    void similarityMeasure()
    {
        QImage page = QImage::fromData(OfficeDecks::photoPng(7, 960, 540));
        QImage blank(960, 540, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QImage moved = page;
        moved.fill(Qt::white);
        {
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
                    for (const Traced &t : std::as_const(traced)) {
                        if (t.page == s + 1 && t.text.contains(run.text)
                            && t.rect.intersects(written))
                            drawn = &t;
                    }
                    QVERIFY2(drawn, qPrintable(where + QStringLiteral(": not drawn over its frame")));
                    QVERIFY2(pageRect.adjusted(-1, -1, 1, 1).contains(drawn->rect),
                             qPrintable(where + QStringLiteral(": drawn outside the page")));
                    QVERIFY2(holdsColor(image, drawn->rect, run.color),
                             qPrintable(where + QStringLiteral(": no pixel of ") + run.color.name()));
                }
            }
        }
    }
};

QTEST_MAIN(TstPptxOffice)
#include "tst_pptxoffice.moc"
