/*
 * Builds made-up song and event libraries for the benchmark programs and gives them option
 * reading, timing and result printing. Texts come from seeded generators passed by reference from
 * helper to helper, so adding, dropping or reordering a draw changes all the text generated after
 * it. A program calls preparePlatform() before it constructs its application object and prepare()
 * after it. libraryFor() then either takes the folder named on the command line or has
 * generateLibrary() write songs first and events second, because the events pick from the song
 * ids. Failures are reported through fail(), which does not end the program: callers must return
 * by themselves.
 */
#include "benchsupport.h"

#include "content/songimport.h"
#include "model/blockkinds.h"
#include "model/documents.h"
#include "model/library.h"
#include "model/records.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Words of the generated texts: plain ones, and enough accented and foreign ones that sorting
// and text layout meet what real libraries hold.
const QStringList kWords = {
    QStringLiteral("luce"),    QStringLiteral("amore"),    QStringLiteral("gioia"),
    QStringLiteral("pace"),    QStringLiteral("speranza"), QStringLiteral("fede"),
    QStringLiteral("cammino"), QStringLiteral("Signore"),  QStringLiteral("cielo"),
    QStringLiteral("terra"),   QStringLiteral("mare"),     QStringLiteral("canto"),
    QStringLiteral("voce"),    QStringLiteral("grazia"),   QStringLiteral("gloria"),
    QStringLiteral("santo"),   QStringLiteral("mattino"),  QStringLiteral("sera"),
    QStringLiteral("notte"),   QStringLiteral("giorno"),   QStringLiteral("mano"),
    QStringLiteral("strada"),  QStringLiteral("fiume"),    QStringLiteral("monte"),
    QStringLiteral("sole"),    QStringLiteral("vita"),     QStringLiteral("nome"),
    QStringLiteral("parola"),  QStringLiteral("popolo"),   QStringLiteral("insieme"),
    QStringLiteral("sempre"),  QStringLiteral("ancora"),   QStringLiteral("nuovo"),
    QStringLiteral("eterno"),  QStringLiteral("fedele"),   QStringLiteral("forte"),
    QStringLiteral("dolce"),   QStringLiteral("grande"),   QStringLiteral("lode"),
    QStringLiteral("onore"),   QStringLiteral("tu"),       QStringLiteral("noi"),
    QStringLiteral("con"),     QStringLiteral("per"),      QStringLiteral("nel"),
    QStringLiteral("della"),   QStringLiteral("che"),      QStringLiteral("e"),
    QStringLiteral("il"),      QStringLiteral("la"),       QStringLiteral("città"),
    QStringLiteral("perché"),  QStringLiteral("più"),      QStringLiteral("così"),
    QStringLiteral("già"),     QStringLiteral("verità"),   QStringLiteral("libertà"),
    QStringLiteral("bontà"),   QStringLiteral("virtù"),    QStringLiteral("Gesù"),
    QStringLiteral("sarà"),    QStringLiteral("è"),        QStringLiteral("Herz"),
    QStringLiteral("Freude"),  QStringLiteral("Größe"),    QStringLiteral("Jesús"),
    QStringLiteral("corazón"), QStringLiteral("señor"),    QStringLiteral("grâce"),
    QStringLiteral("louange"), QStringLiteral("élevé"),    QStringLiteral("coração"),
    QStringLiteral("louvor"),  QStringLiteral("ação"),     QStringLiteral("Ærø"),
};

// First words of titles, some starting with accented capitals.
const QStringList kTitleStarts = {
    QStringLiteral("È"),     QStringLiteral("Élevé"),    QStringLiteral("Über"),
    QStringLiteral("Ángel"), QStringLiteral("Òsanna"),   QStringLiteral("Alleluia"),
    QStringLiteral("Canto"), QStringLiteral("Luce"),     QStringLiteral("Tu"),
    QStringLiteral("Santo"), QStringLiteral("Grande"),   QStringLiteral("Pace"),
    QStringLiteral("Vieni"), QStringLiteral("Osanna"),   QStringLiteral("Dolce"),
    QStringLiteral("Ecco"),  QStringLiteral("Zion"),     QStringLiteral("Mio"),
    QStringLiteral("Noi"),   QStringLiteral("Benedici"),
};

const QStringList kAuthors = {
    QStringLiteral("José Núñez"),         QStringLiteral("Chiara Bellò"),
    QStringLiteral("Søren Ærø"),          QStringLiteral("Anna Müller"),
    QStringLiteral("François Lefèvre"),   QStringLiteral("Giovanni Rossi"),
    QStringLiteral("Maria da Conceição"), QStringLiteral("Brevano"),
};

// Whole chapters as well as verse ranges. They go into the blocks as plain text and are not
// resolved here.
const QStringList kReferences = {
    QStringLiteral("Gv 3,16-21"), QStringLiteral("Salmi 23"),  QStringLiteral("Rm 8,28-39"),
    QStringLiteral("1 Cor 13"),   QStringLiteral("Mt 5,1-12"), QStringLiteral("Is 40,28-31"),
    QStringLiteral("Fil 4,4-9"),  QStringLiteral("Salmi 121"), QStringLiteral("Lc 15,11-32"),
};

// Changes the first character only. The check for an empty text is needed because at(0) requires a
// character to be there.
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

// Both bounds are included: the generator's upper bound is exclusive, hence to + 1, so
// words(random, 4, 12) gives 4 to 12 words. Words may repeat.
QString words(QRandomGenerator &random, int from, int to)
{
    QStringList line;
    const int count = random.bounded(from, to + 1);
    for (int i = 0; i < count; ++i)
        line << kWords.at(random.bounded(int(kWords.size())));
    return line.join(QLatin1Char(' '));
}

// A verse of running text with the punctuation the splitter cuts at.
QString sentence(QRandomGenerator &random)
{
    QStringList parts;
    // One to four clauses. The last takes the full stop; each other one takes a semicolon one time
    // in three and a comma otherwise, so a mark is drawn only for clauses before the last.
    const int clauses = random.bounded(1, 5);
    for (int i = 0; i < clauses; ++i) {
        const QString mark = i + 1 == clauses         ? QStringLiteral(".")
                             : random.bounded(3) == 0 ? QStringLiteral(";")
                                                      : QStringLiteral(",");
        parts << words(random, 4, 12) + mark;
    }
    return capitalised(parts.join(QLatin1Char(' ')));
}

// Writes a song as the labelled plain text that SongImport::parse() reads in generateLibrary():
// header lines, then sections in square brackets, with blank lines between sections and between
// the slides of a section.
QString songText(QRandomGenerator &random)
{
    QStringList labels;
    const int verses = random.bounded(2, 5);
    for (int i = 1; i <= verses; ++i)
        labels << QStringLiteral("Strofa %1").arg(i);
    labels << QStringLiteral("Ritornello");
    // Three songs in ten have a bridge. It must stay the last label, since the order below looks
    // only there to learn whether the song has one.
    if (random.bounded(10) < 3)
        labels << QStringLiteral("Ponte");

    // The refrain follows each verse and the bridge: with two verses and a bridge the order is S1
    // R S2 R, the bridge's abbreviation, then R. That abbreviation is asked of SongImport rather
    // than written out, so that it follows the importer's own rule.
    QStringList order;
    for (int i = 1; i <= verses; ++i)
        order << QStringLiteral("S%1").arg(i) << QStringLiteral("R");
    if (labels.last() == QStringLiteral("Ponte"))
        order << SongImport::abbreviation(QStringLiteral("Ponte")) << QStringLiteral("R");

    QStringList lines;
    lines << QStringLiteral("Titolo: ") + kTitleStarts.at(random.bounded(int(kTitleStarts.size())))
                 + QLatin1Char(' ') + words(random, 1, 4);
    lines << QStringLiteral("Autori: ") + kAuthors.at(random.bounded(int(kAuthors.size())));
    lines << QStringLiteral("Arrangiamento: ") + order.join(QLatin1Char(' '));
    for (const QString &label : std::as_const(labels)) {
        lines << QString() << QLatin1Char('[') + label + QLatin1Char(']');
        // One to three slides of two to four lines each. The blank line goes before each slide but
        // the first, because the section's label already opens it.
        const int slides = random.bounded(1, 4);
        for (int s = 0; s < slides; ++s) {
            if (s > 0)
                lines << QString();
            const int count = random.bounded(2, 5);
            for (int l = 0; l < count; ++l)
                lines << capitalised(words(random, 4, 8));
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The block holds only the id of the song, not its text. The list of ids must not be empty, as one
// is always picked from it.
EventElement songBlock(QRandomGenerator &random, const QStringList &songIds)
{
    EventElement block;
    block.uid = newId();
    block.tipo = BlockKinds::song;
    block.canzone = songIds.at(random.bounded(int(songIds.size())));
    return block;
}

// A passage that carries its own verses, unlike bibleBlock(), which stores just a reference and a
// version.
EventElement pastedBlock(QRandomGenerator &random)
{
    EventElement block;
    block.uid = newId();
    block.tipo = BlockKinds::passage;
    const int first = random.bounded(1, 20);
    const int count = random.bounded(3, 7);
    // The range in the title must match the verses made below: first 5 and count 4 give "5-8",
    // hence the - 1.
    block.titolo = QStringLiteral("Giovanni %1,%2-%3")
                       .arg(random.bounded(1, 21))
                       .arg(first)
                       .arg(first + count - 1);
    block.versione = QStringLiteral("Riveduta");
    // One draw seeds a separate generator for the verses, so their length does not shift what this
    // generator gives next.
    block.versetti = Bench::passageVerses(first, count, random.generate());
    return block;
}

EventElement bibleBlock(QRandomGenerator &random)
{
    EventElement block;
    block.uid = newId();
    block.tipo = BlockKinds::bible;
    block.riferimento = kReferences.at(random.bounded(int(kReferences.size())));
    block.versione = QStringLiteral("riveduta");
    return block;
}

EventElement textBlock(QRandomGenerator &random, const QString &title)
{
    EventElement block;
    block.uid = newId();
    block.tipo = BlockKinds::free;
    block.titolo = title;
    const int slides = random.bounded(1, 4);
    for (int i = 0; i < slides; ++i)
        block.slide << FreeSlide{newId(), SlideKinds::text, sentence(random), {}, {}};
    return block;
}

// Makes one or two days of one or two rundowns each. With bibleFirst false, the event's very first
// rundown has no Bible block, while all the others have one.
EventData event(QRandomGenerator &random, int index, const QStringList &songIds, bool bibleFirst)
{
    EventData event;
    // Padded to four digits, so index 7 gives "evento-0007" and ids sort in index order up to
    // 9999. The name counts from one instead.
    event.id = QStringLiteral("evento-%1").arg(index, 4, 10, QLatin1Char('0'));
    event.nome = QStringLiteral("Culto n° %1 – %2").arg(index + 1).arg(words(random, 1, 2));
    event.versioneBibbia = QStringLiteral("riveduta");
    const int days = random.bounded(1, 3);
    for (int d = 0; d < days; ++d) {
        EventDay day;
        day.nome = d == 0 ? QStringLiteral("Sabato") : QStringLiteral("Domenica");
        const int rundowns = random.bounded(1, 3);
        for (int r = 0; r < rundowns; ++r) {
            Scaletta rundown;
            rundown.id = newId();
            rundown.nome = QStringLiteral("Scaletta %1").arg(r + 1);
            const bool first = d == 0 && r == 0;
            rundown.elementi << textBlock(random, QStringLiteral("Benvenuti"));
            // The first rundown of the first day is the longest, with 5 to 8 songs; the others
            // have 3 to 5.
            const int songs = random.bounded(first ? 5 : 3, first ? 9 : 6);
            for (int s = 0; s < songs; ++s)
                rundown.elementi << songBlock(random, songIds);
            // Position 2 is just after the welcome text and the first song, which exist because
            // there are at least three songs. The Bible block then goes to position 3, right
            // behind the pasted passage, so the order of these two inserts matters.
            rundown.elementi.insert(2, pastedBlock(random));
            if (!first || bibleFirst)
                rundown.elementi.insert(3, bibleBlock(random));
            rundown.elementi << textBlock(random, QStringLiteral("Avvisi"));
            day.scalette << rundown;
        }
        event.giorni << day;
    }
    return event;
}

// Replaces a file that is already there, but does not make its folder, which must exist.
bool writeDocument(const QString &path, const QJsonObject &document)
{
    QFile file(path);
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Works on a file already written and closed, so that no later write moves the time again.
// ReadWrite is needed because opening with WriteOnly alone would empty the file.
bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(time, QFileDevice::FileModificationTime);
}

} // namespace

namespace Bench {

Options::Options(const QStringList &arguments) : m_arguments(arguments) { }

Options::Options(int argc, char **argv)
{
    // Skips the program's name. The list given to the other constructor may still begin with it,
    // which does no harm because options are looked up by name.
    for (int i = 1; i < argc; ++i)
        m_arguments.append(QString::fromLocal8Bit(argv[i]));
}

// The value is whatever argument follows the first "--name", even one that itself begins with
// dashes. A name at the very end of the list has no value and gives the fallback.
QString Options::text(const QString &name, const QString &fallback) const
{
    const qsizetype at = m_arguments.indexOf(QStringLiteral("--") + name);
    return at >= 0 && at + 1 < m_arguments.size() ? m_arguments.at(at + 1) : fallback;
}

// Text that is not a whole number within the range of int gives the fallback too: "--songs many"
// acts as if the option were absent.
int Options::number(const QString &name, int fallback) const
{
    bool ok = false;
    const int value = text(name).toInt(&ok);
    return ok ? value : fallback;
}

bool Options::flag(const QString &name) const
{
    return m_arguments.contains(QStringLiteral("--") + name);
}

// Must run before the QGuiApplication is constructed, since Qt picks its platform plugin there. A
// platform already set in the environment is kept.
void preparePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

Options prepare(const QCoreApplication &app)
{
    const Options options(app.arguments());
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("brevano-bench"));
    // A fixed default locale keeps locale-dependent work from varying with the machine's settings;
    // "--locale" chooses another.
    QLocale::setDefault(QLocale(options.text(QStringLiteral("locale"), QStringLiteral("it_IT"))));
    return options;
}

void fail(const QString &reason)
{
    // value(0) gives an empty name instead of failing when there are no arguments, as when no
    // application object exists yet.
    const QString program = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    qCritical("%s: %s", qUtf8Printable(program), qUtf8Printable(reason));
}

double timeMs(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

// Needs at least one run, as the middle element is read unconditionally. For an even number of
// runs it takes the upper of the two middle times: with four runs, the third shortest.
double medianMs(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i)
        times << timeMs(work);
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Keeps four decimals: 1.23456 becomes 12345.6, is rounded to 12346 and gives 1.2346.
double rounded(double ms)
{
    return qRound64(ms * 10000) / 10000.0;
}

GapTicks::GapTicks()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(5);
    // A tick that comes late shows how long the event loop was held up: work that blocks it for 80
    // ms gives a gap of about 80, against about 5 when idle. The gap is recorded only when the
    // next tick runs. The handler keeps a pointer to this object, so the object must stay where it
    // is.
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        m_longestMs = qMax(m_longestMs, m_gap.nsecsElapsed() / 1e6);
        m_gap.restart();
    });
}

void GapTicks::start()
{
    m_longestMs = 0;
    m_timer.start();
    // Started here so that the first tick measures from this call and not from an earlier run.
    m_gap.start();
}

// Writes one compact line to standard output and flushes it at once, so that a program reading
// through a pipe gets the whole result without waiting for the exit.
void print(const QJsonObject &result)
{
    const QByteArray line = QJsonDocument(result).toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Verses are numbered from first without gaps. The same arguments give the same verses, since the
// generator is made anew from the seed.
QList<Verse> passageVerses(int first, int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<Verse> verses;
    for (int i = 0; i < count; ++i)
        verses << Verse{first + i, sentence(random)};
    return verses;
}

// One generator runs through all the songs, so a larger count with the same seed begins with the
// same texts as a smaller one.
QStringList songTexts(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts << songText(random);
    return texts;
}

LibrarySpec librarySpec(const Options &options)
{
    LibrarySpec spec;
    // The defaults of LibrarySpec serve as fallbacks, so an option left out leaves its field as it
    // was. The seed is not read from the options.
    spec.songs = options.number(QStringLiteral("songs"), spec.songs);
    spec.events = options.number(QStringLiteral("events"), spec.events);
    spec.bibleFirst = options.flag(QStringLiteral("bible-first"));
    return spec;
}

// On failure it returns false with the reason in error, which must not be null, and leaves on disk
// what it had written until then.
bool generateLibrary(const QString &root, const LibrarySpec &spec, QString *error)
{
    // Both folders must exist before the loops below, as writeDocument() only opens files.
    // mkpath() also succeeds for folders that are already there.
    if (!QDir().mkpath(root + QStringLiteral("/canzoni"))
        || !QDir().mkpath(root + QStringLiteral("/eventi"))) {
        *error = QStringLiteral("cannot make %1").arg(root);
        return false;
    }
    // The documents the library writes, without the flush to disk of every save, so that large
    // libraries are made in seconds.
    Library library(root);
    QStringList songIds;
    const QStringList texts = songTexts(spec.songs, spec.seed);
    for (const QString &text : texts) {
        SongData song = SongData::fromImport(SongImport::parse(text), QStringLiteral("generata"));
        song.id = library.uniqueId(song.titolo, QStringLiteral("canzoni"));
        if (!writeDocument(QStringLiteral("%1/canzoni/%2.json").arg(root, song.id),
                           songToJson(song))) {
            *error = QStringLiteral("song not written in %1").arg(root);
            return false;
        }
        songIds << song.id;
    }

    // A generator of its own makes the events start from the same state however many songs were
    // generated; the different seed keeps it from repeating the draws of the song texts.
    QRandomGenerator random(spec.seed + 1);
    const QDateTime newest = QDateTime::currentDateTime();
    // Each event is dated one minute before the previous one, so event 0 is the newest and event
    // 90 is an hour and a half older. The current time is read once, before the loop, to keep
    // these steps exact however long the writing takes.
    for (int i = 0; i < spec.events; ++i) {
        const EventData generated = event(random, i, songIds, spec.bibleFirst);
        const QString path = library.eventFile(generated.id);
        if (!writeDocument(path, eventToJson(generated))
            || !setModified(path, newest.addSecs(-60 * i))) {
            *error = QStringLiteral("event not written in %1").arg(root);
            return false;
        }
    }
    // Songs are there, so opening adds only the system templates and the folders.
    if (!library.open(root)) {
        *error = QStringLiteral("library not opened in %1").arg(root);
        return false;
    }
    return true;
}

// An empty result means failure, already reported through fail(). A folder given with "--library"
// is returned unchecked, and nothing is generated in it.
QString libraryFor(const Options &options)
{
    const QString given = options.text(QStringLiteral("library"));
    if (!given.isEmpty())
        return given;

    // Lives until the program ends and takes the generated library with it.
    static std::unique_ptr<QTemporaryDir> scratch;
    // Another call that generates a library replaces this folder and deletes the earlier one, so a
    // path returned before is no longer valid then.
    scratch = std::make_unique<QTemporaryDir>();
    if (!scratch->isValid()) {
        fail(QStringLiteral("no temporary folder"));
        return {};
    }
    const QString root = scratch->filePath(QStringLiteral("libreria"));
    QString error;
    if (!generateLibrary(root, librarySpec(options), &error)) {
        fail(error);
        return {};
    }
    return root;
}

// The picture depends only on the index and the size. The size must be at least 246 by 164,
// because the ellipse radii are drawn from 40 up to a sixth of the width and a quarter of the
// height, and those upper bounds must exceed 40.
QImage photo(int index, const QSize &size)
{
    const int w = size.width(), h = size.height();
    QImage image(w, h, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, h);
    // Each index turns the hue by 37 degrees, wrapping at 360: index 10 gives 370, so hue 10 at
    // the top and 70 at the bottom. Neighbouring pictures therefore differ in colour.
    sky.setColorAt(0, QColor::fromHsv((index * 37) % 360, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((index * 37 + 60) % 360, 200, 90));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(quint32(index + 1));
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 150, 200, 120));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(random.bounded(w), random.bounded(h)),
                            random.bounded(40, w / 6), random.bounded(40, h / 4));
    }
    // Painting has to end before the pixels are written directly below.
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        // The cast holds because Format_RGB32 stores each pixel as one 32-bit QRgb.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // From -8 to 8, added equally to the three channels so that mainly brightness varies.
            // The clamp matters at the ends: 250 + 8 would otherwise leave the range of a channel.
            const int grain = int(random.bounded(17)) - 8;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + grain, 255), qBound(0, qGreen(p) + grain, 255),
                           qBound(0, qBlue(p) + grain, 255));
        }
    }
    return image;
}

} // namespace Bench
