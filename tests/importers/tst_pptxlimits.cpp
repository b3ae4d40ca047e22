#include "common/pptxdeck.h"
#include "common/pptxhostile.h"
#include "common/testsupport.h"
#include "importers/pptx.h"
#include "show/presentationjobs.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <pthread.h>
#include <time.h>

using namespace TestDeck;
using Pptx::Fault;
using Pptx::SlideFault;

namespace {

// Pages 384 px wide keep the page writing small beside the text.
constexpr int width = 384;

struct Drawn
{
    Pptx::Result result;
    QStringList texts; // every text body painted, as "page: text"
    QStringList files; // what the page folder holds
};

// The drawing thread's own processor time: what the drawing costs, not what else the process or
// the machine runs. The largest deck here takes 18 s of it in the sanitizer build on a quiet
// machine, and up to three times that beside twice-over load (a busy machine's processor time
// stretches too); the work that ran away took many minutes.
constexpr qint64 runawayCpuMs = 120000;

qint64 threadCpuMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Cancels a drawing once its thread has spent runawayCpuMs, so that a runaway fails its check
// rather than the suite's time-out.
class RunawayGuard
{
public:
    RunawayGuard()
    {
        pthread_getcpuclockid(pthread_self(), &m_clock);
        m_start = threadCpuMs(m_clock);
        m_watch = std::thread([this] {
            std::unique_lock lock(m_mutex);
            while (!m_done) {
                if (threadCpuMs(m_clock) - m_start > runawayCpuMs) {
                    m_cancel = true;
                    return;
                }
                m_wake.wait_for(lock, std::chrono::milliseconds(100));
            }
        });
    }
    ~RunawayGuard()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_watch.join();
    }
    const std::atomic<bool> *cancel() const { return &m_cancel; }
    qint64 spentMs() const { return threadCpuMs(m_clock) - m_start; }

private:
    clockid_t m_clock{};
    qint64 m_start = 0;
    std::atomic<bool> m_cancel{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_watch;
};

// cpuMs (if given) gets the processor time the drawing took; such a drawing is cancelled past
// runawayCpuMs.
Drawn draw(const QByteArray &archive, const std::atomic<bool> *cancel = nullptr,
           const Pptx::CancelProbe *probe = nullptr, qint64 *cpuMs = nullptr)
{
    TestSupport::ScratchDir dir;
    const QString deck = dir.filePath(QStringLiteral("deck.pptx"));
    if (!TestSupport::writeAll(deck, archive))
        qFatal("cannot write the deck");
    Drawn d;
    const Pptx::TextTrace trace = [&](int page, const QString &text, const QRectF &) {
        d.texts << QStringLiteral("%1: %2").arg(page).arg(text.left(40));
    };
    const QString folder = dir.filePath(QStringLiteral("pagine"));
    std::optional<RunawayGuard> guard;
    if (cpuMs) {
        guard.emplace();
        if (!cancel)
            cancel = guard->cancel();
    }
    d.result = Pptx::render(deck, folder, width, cancel, &trace, probe);
    if (cpuMs)
        *cpuMs = guard->spentMs();
    d.files = QDir(folder).entryList(QDir::Files, QDir::Name);
    return d;
}

QByteArray paragraph(const QByteArray &runs)
{
    return "<a:p>" + runs + "</a:p>";
}

QByteArray smallText(const QByteArray &text)
{
    return TestHostile::textBox(paragraph("<a:r><a:rPr sz=\"1800\"/><a:t>" + text + "</a:t></a:r>"));
}

// Three slides, each saying its number, the given one replaced.
Deck threeSlides()
{
    Deck deck = Deck::standard(3);
    for (int i = 1; i <= 3; ++i)
        deck.slide(i, smallText("slide " + QByteArray::number(i)));
    return deck;
}

QByteArray rectangles(int count)
{
    QByteArray shapes;
    for (int i = 0; i < count; ++i)
        shapes += rect(12700 * (i % 500), 12700 * (i % 300), 127000, 127000, "3366CC");
    return shapes;
}

QByteArray table(int rows, int columns)
{
    QByteArray grid, body;
    for (int c = 0; c < columns; ++c)
        grid += "<a:gridCol w=\"100000\"/>";
    for (int r = 0; r < rows; ++r) {
        body += "<a:tr h=\"50000\">";
        for (int c = 0; c < columns; ++c)
            body += "<a:tc><a:txBody><a:bodyPr/><a:p><a:r><a:t>c</a:t></a:r></a:p></a:txBody>"
                    "<a:tcPr/></a:tc>";
        body += "</a:tr>";
    }
    return "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"8\" name=\"f\"/>"
           "<p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off x=\"0\" y=\"0\"/>"
           "<a:ext cx=\"3175000\" cy=\"3175000\"/></p:xfrm><a:graphic><a:graphicData "
           "uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\"><a:tbl><a:tblGrid>"
           + grid + "</a:tblGrid>" + body + "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>";
}

const QByteArray presentationMl = "http://schemas.openxmlformats.org/presentationml/2006/main";
const QByteArray drawingMl = "http://schemas.openxmlformats.org/drawingml/2006/main";

// A slide with a red rectangle and a text, written with the prefixes given (empty: the default
// namespace for the presentation vocabulary).
QByteArray slideWithPrefixes(const QByteArray &p, const QByteArray &a)
{
    const QByteArray pp = p.isEmpty() ? QByteArray() : p + ":";
    const QByteArray declare = p.isEmpty() ? " xmlns=\"" + presentationMl + "\""
                                           : " xmlns:" + p + "=\"" + presentationMl + "\"";
    QByteArray shape = rect(0, 0, 1270000, 1270000, "FF0000") + smallText("prefissi");
    shape.replace("<p:", "<" + pp).replace("</p:", "</" + pp);
    shape.replace("<a:", "<" + a + ":").replace("</a:", "</" + a + ":");
    return "<" + pp + "sld" + declare + " xmlns:" + a + "=\"" + drawingMl + "\"><" + pp + "cSld><"
           + pp + "spTree>" + shape + "</" + pp + "spTree></" + pp + "cSld></" + pp + "sld>";
}

} // namespace

class TstPptxLimits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Text that used to cost the square of its runs, or never finish, is drawn up to what a page
    // shows and the rest cut with a note, at a processor cost of seconds.
    void hostileTextInSeconds_data()
    {
        QTest::addColumn<QByteArray>("paragraphs");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("start"); // how the text drawn begins
        const QByteArray runs = TestHostile::manyRuns(200000);
        const QByteArray word = TestHostile::longRun(5000000, false);
        const QByteArray words = TestHostile::longRun(5000000, true);
        // The first three letters of the runs' text.
        const auto startOf = [](const QByteArray &runs) {
            QString text;
            for (qsizetype at = runs.indexOf("<a:t>"); at >= 0 && text.size() < 3;
                 at = runs.indexOf("<a:t>", at)) {
                at += 5;
                text += QString::fromLatin1(runs.mid(at, runs.indexOf("</a:t>", at) - at));
            }
            return text.left(3);
        };
        QTest::newRow("paragraph of 200,000 runs") << paragraph(runs) << true << startOf(runs);
        QRandomGenerator random(3);
        QByteArray single;
        for (int i = 0; i < 200000; ++i)
            single += "<a:r><a:rPr sz=\"" + QByteArray::number(1000 + random.bounded(3000))
                      + "\"/><a:t>" + char(i % 5 ? 'a' + random.bounded(26) : ' ') + "</a:t></a:r>";
        QTest::newRow("200,000 runs of one letter") << paragraph(single) << true << startOf(single);
        QTest::newRow("run of 5 MB, one word") << paragraph(word) << true << startOf(word);
        QTest::newRow("run of 5 MB, words") << paragraph(words) << true << startOf(words);
        // Sizes that vary, so the part does not inflate beyond the reader's ratio.
        QByteArray lines;
        for (int i = 0; i < 100000; ++i)
            lines += "<a:p><a:r><a:rPr sz=\"" + QByteArray::number(1000 + (i * 7919) % 3000)
                     + "\"/><a:t>riga</a:t></a:r></a:p>";
        QTest::newRow("100,000 paragraphs") << lines << true << QStringLiteral("riga\nriga");
        // What a page shows in full stays whole.
        const QByteArray fewer = TestHostile::manyRuns(10000);
        QTest::newRow("paragraph of 10,000 runs") << paragraph(fewer) << false << startOf(fewer);
    }

    void hostileTextInSeconds()
    {
        QFETCH(QByteArray, paragraphs);
        QFETCH(bool, cut);
        QFETCH(QString, start);
        Deck deck = Deck::standard(2);
        deck.slide(1, TestHostile::textBox(paragraphs));
        deck.slide(2, smallText("dopo"));
        const QByteArray archive = deck.archive();

        qint64 spent = 0;
        const Drawn d = draw(archive, nullptr, nullptr, &spent);
        QVERIFY2(spent < runawayCpuMs, qPrintable(QStringLiteral("%1 ms of processor").arg(spent)));

        QCOMPARE(d.result.error, QString());
        QCOMPARE(d.files, QStringList({"pagina-001.png", "pagina-002.png"}));
        const QList<SlideFault> faults
            = cut ? QList<SlideFault>{{1, Fault::TextCut}} : QList<SlideFault>{};
        QCOMPARE(d.result.faults, faults);
        // The text's beginning is what is drawn.
        QCOMPARE(d.texts.size(), 2);
        QVERIFY2(d.texts[0].startsWith(QStringLiteral("1: ") + start), qPrintable(d.texts[0]));
        QCOMPARE(d.texts[1], QStringLiteral("2: dopo"));
    }

    // A slide of placeholders over a layout of as many: each finds its frame and styles on the
    // layout without walking it again.
    void placeholdersOverALargeLayout()
    {
        constexpr int count = 20000;
        QByteArray slide, layout;
        for (int i = 0; i < count; ++i) {
            const QByteArray ph = "<p:ph type=\"body\" idx=\"" + QByteArray::number(i) + "\"/>";
            slide += "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"s\"/><p:cNvSpPr/><p:nvPr>" + ph
                     + "</p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:p><a:r><a:t>"
                     + QByteArray::number(i % 10) + "</a:t></a:r></a:p></p:txBody></p:sp>";
            // In reverse order: a walk from the top would pass half the layout each time.
            layout.prepend(rect(12700 * (i % 900), 12700 * (i % 500), 127000, 127000, "3366CC",
                                "rect", ph));
        }
        Deck deck = Deck::standard(1);
        deck.slide(1, slide);
        deck.set(QStringLiteral("ppt/slideLayouts/slideLayout1.xml"),
                 treePart("p:sldLayout", layout));
        const QByteArray archive = deck.archive();

        qint64 spent = 0;
        const Drawn d = draw(archive, nullptr, nullptr, &spent);
        QVERIFY2(spent < runawayCpuMs, qPrintable(QStringLiteral("%1 ms of processor").arg(spent)));
        QCOMPARE(d.result.error, QString());
        QCOMPARE(d.files, QStringList{"pagina-001.png"});
        QCOMPARE(d.texts.size(), count);
    }

    // The cancel is looked at inside a slide: set from this thread while the renderer is in the
    // middle of a large slide (it waits at its n-th look until the flag is set), it ends the
    // job there, without the page and without the slides after it.
    void cancelStopsInsideASlide_data()
    {
        QTest::addColumn<QByteArray>("shapes");
        QTest::addColumn<int>("look"); // the look at the flag on page 2 that the cancel meets
        QTest::newRow("runs of one paragraph")
            << TestHostile::textBox(paragraph(TestHostile::manyRuns(40000))) << 1000;
        QTest::newRow("paragraphs") << TestHostile::textBox(
            QByteArray("<a:p><a:r><a:t>riga</a:t></a:r></a:p>").repeated(20000))
                                    << 1000;
        QTest::newRow("shapes") << rectangles(20000) << 1000;
        QTest::newRow("table cells") << table(100, 100) << 1000;
    }

    void cancelStopsInsideASlide()
    {
        QFETCH(QByteArray, shapes);
        QFETCH(int, look);
        Deck deck = threeSlides();
        deck.slide(2, shapes);
        const QByteArray archive = deck.archive();

        enum class State { Drawing, Waiting, Released, Finished };
        std::mutex mutex;
        std::condition_variable changed;
        State state = State::Drawing;
        int looks = 0;
        std::atomic<bool> cancel{false};
        const Pptx::CancelProbe probe = [&](int page) {
            if (page != 2 || ++looks != look)
                return;
            std::unique_lock lock(mutex);
            state = State::Waiting;
            changed.notify_all();
            changed.wait(lock, [&] { return state == State::Released; });
        };
        Drawn d;
        // A thread of the toolkit's own, as the job's pool thread is.
        std::unique_ptr<QThread> renderer(QThread::create([&] {
            d = draw(archive, &cancel, &probe);
            std::lock_guard lock(mutex);
            state = State::Finished;
            changed.notify_all();
        }));
        renderer->start();
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return state != State::Drawing; });
            // The slide was drawn to its end without a look at the flag.
            if (state == State::Finished) {
                lock.unlock();
                renderer->wait();
                QFAIL(qPrintable(QStringLiteral("%1 looks at the cancel on page 2").arg(looks)));
            }
            cancel = true;
            state = State::Released;
            changed.notify_all();
        }
        renderer->wait();

        QCOMPARE(d.result.error, QStringLiteral("importazione interrotta"));
        QCOMPARE(d.files, QStringList{"pagina-001.png"});
        QCOMPARE(d.texts.value(0), QStringLiteral("1: slide 1"));
        QVERIFY2(!d.texts.last().startsWith(QLatin1String("3:")), qPrintable(d.texts.last()));
    }

    // Every slide the deck lists that is left out, or drawn empty, for a fault of the file is
    // named in the import's note.
    void slidesLeftOutAreNamed_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("note");

        {
            // Spaces inflate far beyond the reader's ratio: the entry is never handed out.
            Deck deck = threeSlides();
            deck.slide(1, smallText("x") + QByteArray(17 * 1024 * 1024, ' '));
            QTest::newRow("slide over the part limit")
                << deck.archive() << 2 << QStringLiteral("slide 1 troppo grande: non importata");
        }
        {
            Deck deck = threeSlides();
            deck.set(Deck::slidePath(2), "<p:sld><p:cSld><p:spTree></p:cSld></p:sld>");
            QTest::newRow("broken XML")
                << deck.archive() << 2 << QStringLiteral("slide 2 non leggibile: saltata");
        }
        {
            Deck deck = threeSlides();
            deck.parts.remove(Deck::slidePath(2));
            QTest::newRow("slide missing from the package")
                << deck.archive() << 2 << QStringLiteral("slide 2 non leggibile: saltata");
        }
        {
            Deck deck = threeSlides();
            deck.set(Deck::slidePath(3), slideWithPrefixes("ns0", "ns1"));
            QTest::newRow("other prefixes")
                << deck.archive() << 3
                << QStringLiteral("slide 3 vuota: elementi non riconosciuti");
        }
        {
            Deck deck = threeSlides();
            deck.set(Deck::slidePath(3), slideWithPrefixes({}, "a"));
            QTest::newRow("default namespace")
                << deck.archive() << 3
                << QStringLiteral("slide 3 vuota: elementi non riconosciuti");
        }
        {
            Deck deck = threeSlides();
            deck.slide(2, TestHostile::textBox(paragraph(TestHostile::longRun(60000, true))));
            deck.set(Deck::slidePath(3), "<p:sld>");
            QTest::newRow("text cut, then a broken slide")
                << deck.archive() << 2
                << QStringLiteral("slide 2 testo troppo lungo: tagliato · slide 3 non leggibile: "
                                  "saltata");
        }
        // What the file means is no fault.
        {
            Deck deck = threeSlides();
            deck.set(Deck::slidePath(3), slideWithPrefixes("p", "a"));
            QTest::newRow("the usual prefixes, declared") << deck.archive() << 3 << QString();
        }
        {
            Deck deck = threeSlides();
            deck.slide(2, {});
            QTest::newRow("blank slide") << deck.archive() << 3 << QString();
        }
        {
            Deck deck = threeSlides();
            deck.slide(2, smallText("nascosta"), {}, " show=\"0\"");
            QTest::newRow("hidden slide") << deck.archive() << 2 << QString();
        }
    }

    void slidesLeftOutAreNamed()
    {
        QFETCH(QByteArray, archive);
        QFETCH(int, pages);
        QFETCH(QString, note);
        const Drawn d = draw(archive);
        QCOMPARE(d.result.error, QString());
        QCOMPARE(d.result.pages.size(), pages);
        QCOMPARE(PresentationJobs::pptxNote(d.result), note);
    }
};

QTEST_MAIN(TstPptxLimits)
#include "tst_pptxlimits.moc"
