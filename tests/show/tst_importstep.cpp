// An import of many song files is one step of the history: one undo takes back every song and
// block it brought, one redo puts them back, and the steps before it stay. Its songs are stored a
// slice at a time between turns of the event loop, so an edit the operator makes meanwhile is a
// step of its own, and imports asked for one after the other are stored in that order.

#include "model/documents.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/showcontroller.h"
#include "show/songfileimport.h"

#include "common/editrig.h"
#include "common/slowreads.h"

#include <QDir>
#include <QTimer>
#include <QtTest>

using namespace TestSupport;
using SlowReads::Notices;
using SlowReads::settled;

namespace {

// Distinct plain-text songs, titled by their number.
QByteArray songText(int number)
{
    return QStringLiteral("Titolo: Canto %1\n\n[Strofa 1]\nLode a te, numero %1\n\n"
                          "[Ritornello]\nAlleluia\n")
        .arg(number)
        .toUtf8();
}

// count song files in a folder; the paths in the order of their names.
QStringList writeSongs(const QString &folder, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/canto-%2.txt").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
        if (!writeAll(path, songText(i)))
            return {};
        paths << path;
    }
    return paths;
}

QVariantList urls(const QStringList &paths)
{
    QVariantList list;
    for (const QString &path : paths)
        list << QUrl::fromLocalFile(path);
    return list;
}

QStringList songIds(ShowController &show)
{
    QStringList ids;
    for (const SongData *song : show.library().songs())
        ids << song->id;
    ids.sort();
    return ids;
}

// The song files on the disk, once the writes handed off have landed.
QStringList songFiles(EditRig &f)
{
    if (!QTest::qWaitFor([&] { return !f.controller().library().files().hasHandoffs(); }, 60000))
        return {QStringLiteral("writes still under way")};
    return QDir(f.dir.filePath(QStringLiteral("canzoni"))).entryList(QDir::Files, QDir::Name);
}

// The memory and disk state an undo must give back.
struct State
{
    QJsonObject event;
    QJsonObject eventOnDisk;
    QStringList songs;
    QStringList files;

    static State of(EditRig &f)
    {
        return {eventToJson(f.document().event()), readJsonObject(f.eventFile()),
                songIds(f.controller()), songFiles(f)};
    }
    bool operator==(const State &) const = default;
};

} // namespace

class TestImportStep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void importIsOneStep_data();
    void importIsOneStep();
    void editDuringAnImportIsAStepOfItsOwn();
    void importsAreStoredInTheOrderAsked();
};

void TestImportStep::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

void TestImportStep::importIsOneStep_data()
{
    QTest::addColumn<QString>("entry");
    // With files the import refuses: an empty text, and for the file routes a folder named as a
    // song and a file of no song format.
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("report");
    // Song blocks added after the current block.
    QTest::addColumn<bool>("blocks");

    const QString none;
    const QString files = QStringLiteral(" · non importate: «cartella.txt» non è un file, "
                                         "nota.doc (formato non riconosciuto), vuoto.txt (senza "
                                         "testo)");
    const QString folder = QStringLiteral(" · non importate: vuoto.txt (senza testo)");
    const QString added = QStringLiteral("Aggiunte alla scaletta 200 canzoni");
    const QString imported = QStringLiteral("Importate 200 canzoni");
    QTest::newRow("importFilesAt") << "importFilesAt" << false << added << true;
    QTest::newRow("importFilesAt, some refused") << "importFilesAt" << true << added + files << true;
    QTest::newRow("importFolder") << "importFolder" << false << imported << false;
    QTest::newRow("importFolder, some refused") << "importFolder" << true << imported + folder
                                                << false;
    QTest::newRow("dropFiles") << "dropFiles" << false << added << true;
    QTest::newRow("dropFiles, some refused") << "dropFiles" << true << added + files << true;
    QTest::newRow("importFiles") << "importFiles" << false << imported << false;
    QTest::newRow("importFiles, some refused") << "importFiles" << true << imported + files
                                               << false;
}

void TestImportStep::importIsOneStep()
{
    QFETCH(QString, entry);
    QFETCH(bool, refused);
    QFETCH(QString, report);
    QFETCH(bool, blocks);

    EditRig f;
    ShowController &show = f.controller();
    const QString folder = f.dir.filePath(QStringLiteral("fuori/canti"));
    QStringList paths = writeSongs(folder, 200);
    QCOMPARE(paths.size(), 200);
    if (refused) {
        QVERIFY(writeAll(folder + QStringLiteral("/vuoto.txt"), ""));
        paths << folder + QStringLiteral("/vuoto.txt");
        if (entry != QLatin1String("importFolder")) {
            QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("fuori/cartella.txt"))));
            QVERIFY(writeAll(f.dir.filePath(QStringLiteral("fuori/nota.doc")), "appunti"));
            paths.prepend(f.dir.filePath(QStringLiteral("fuori/cartella.txt")));
            paths.insert(paths.size() - 1, f.dir.filePath(QStringLiteral("fuori/nota.doc")));
        }
    }
    show.selectItem(QStringLiteral("L1"));
    // An edit before the import, which must stay undoable.
    show.renameItem(QStringLiteral("L1"), QStringLiteral("Accoglienza"));
    const int steps = f.document().undoStack().count();
    const State before = State::of(f);
    Notices notices(show);

    const QString answer = entry == QLatin1String("importFilesAt") ? show.importFilesAt(urls(paths), -1)
                           : entry == QLatin1String("importFolder") ? show.importFolder(folder)
                           : entry == QLatin1String("dropFiles")    ? show.dropFiles(urls(paths), 1)
                                                                    : show.importFiles(urls(paths));
    bool failed = false;
    QCOMPARE(settled(notices, answer, &failed), report);
    QCOMPARE(failed, refused);

    QCOMPARE(f.document().undoStack().count(), steps + 1);
    QCOMPARE(show.undoText(), QStringLiteral("Importa file"));
    QCOMPARE(songIds(show).size(), before.songs.size() + 200);
    const QStringList uids = f.uids(0);
    QCOMPARE(uids.size(), 2 + (blocks ? 200 : 0));
    // After the current block, in the order of the files.
    if (blocks) {
        QCOMPARE(uids.first(), QStringLiteral("L1"));
        QCOMPARE(uids.last(), QStringLiteral("C1"));
        const Scaletta *rundown = f.document().scaletta(0);
        QCOMPARE(show.library().song(rundown->elementi.at(1).canzone)->titolo,
                 QStringLiteral("Canto 0"));
        QCOMPARE(show.library().song(rundown->elementi.at(200).canzone)->titolo,
                 QStringLiteral("Canto 199"));
    }
    const State after = State::of(f);
    QCOMPARE(after.files.size(), before.files.size() + 200);

    show.undo();
    QCOMPARE(State::of(f), before);
    QCOMPARE(show.items()->count(), 2);
    QCOMPARE(show.undoText(), QStringLiteral("Rinomina blocco"));

    show.redo();
    QCOMPARE(State::of(f), after);
    QCOMPARE(f.uids(0), uids);
    QCOMPARE(show.items()->count(), uids.size());

    // The earlier edit is still there to be undone, after the import.
    show.undo();
    show.undo();
    QCOMPARE(f.document().scaletta(0)->elementi.first().titolo, QStringLiteral("Benvenuti"));
}

// The songs are stored while the event loop goes on turning; an edit made between two slices is
// not taken into the import's step, and undoing the import keeps it.
void TestImportStep::editDuringAnImportIsAStepOfItsOwn()
{
    EditRig f;
    ShowController &show = f.controller();
    const QStringList paths = writeSongs(f.dir.filePath(QStringLiteral("fuori")), 100);
    show.selectItem(QStringLiteral("L1"));
    const qsizetype songs = show.library().songs().size();
    QString report;
    connect(&show, &ShowController::message, this, [&](const QString &text) {
        if (!SlowReads::reading(text))
            report = text;
    });

    // Every turn of the event loop until the report: the first that finds songs stored renames
    // a block.
    int turnsWhileStoring = 0;
    bool renamed = false;
    QTimer turns;
    turns.setInterval(0);
    connect(&turns, &QTimer::timeout, this, [&] {
        if (!report.isEmpty() || show.library().songs().size() == songs)
            return;
        ++turnsWhileStoring;
        if (!renamed) {
            renamed = true;
            show.renameItem(QStringLiteral("L1"), QStringLiteral("Durante"));
        }
    });
    turns.start();

    QCOMPARE(show.importFilesAt(urls(paths), -1), QStringLiteral("Canzoni in lettura: 100"));
    QTRY_VERIFY_WITH_TIMEOUT(!report.isEmpty(), 60000);
    turns.stop();
    QCOMPARE(report, QStringLiteral("Aggiunte alla scaletta 100 canzoni"));
    QVERIFY(renamed);
    QVERIFY2(turnsWhileStoring >= 2, qPrintable(QString::number(turnsWhileStoring)));

    QCOMPARE(show.undoText(), QStringLiteral("Importa file"));
    show.undo();
    QCOMPARE(f.uids(0), (QStringList{QStringLiteral("L1"), QStringLiteral("C1")}));
    QCOMPARE(show.library().songs().size(), songs);
    QCOMPARE(f.document().scaletta(0)->elementi.first().titolo, QStringLiteral("Durante"));
    QCOMPARE(show.undoText(), QStringLiteral("Rinomina blocco"));
    show.undo();
    QCOMPARE(f.document().scaletta(0)->elementi.first().titolo, QStringLiteral("Benvenuti"));
}

// A second import asked for while the first is still stored waits for it: the songs the first
// stores are known to the second, so none is stored twice.
void TestImportStep::importsAreStoredInTheOrderAsked()
{
    EditRig f;
    ShowController &show = f.controller();
    const QStringList paths = writeSongs(f.dir.filePath(QStringLiteral("fuori")), 2 * SongFileImport::FilesAtOnce + 1);
    const qsizetype songs = show.library().songs().size();
    QStringList reports;
    connect(&show, &ShowController::songFilesReported, this,
            [&](int, const QString &text) { reports << text; });

    QCOMPARE(show.importFiles(urls(paths)), QStringLiteral("Canzoni in lettura: 65"));
    QCOMPARE(show.importFilesAt(urls(paths), 0), QStringLiteral("Canzoni in lettura: 65"));
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 2, 60000);
    QCOMPARE(reports, (QStringList{QStringLiteral("Importate 65 canzoni"),
                                   QStringLiteral("Aggiunte alla scaletta 65 canzoni")}));
    QCOMPARE(show.library().songs().size(), songs + 65);
    QCOMPARE(f.uids(0).size(), 2 + 65);
}

QTEST_MAIN(TestImportStep)
#include "tst_importstep.moc"
