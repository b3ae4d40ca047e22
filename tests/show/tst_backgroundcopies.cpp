#include "media/linkedreader.h"
#include "model/library.h"
#include "show/showcontroller.h"

#include "common/editrig.h"
#include "common/holdorder.h"
#include "common/slowcopies.h"
#include "common/slowreads.h"
#include "common/stalledfile.h"

#include <QDir>
#include <QtTest>

#include <memory>

using namespace TestSupport;

class TestBackgroundCopies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void leftoverPartIsRemovedWhenTheLibraryOpens();
    void sameVideoIsCopiedOnce_data();
    void sameVideoIsCopiedOnce();
};

namespace {

// Every file of the backgrounds folder, partial copies (hidden) included.
QStringList backgroundFiles(ShowController &show)
{
    return QDir(show.library().backgroundsDir())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

void TestBackgroundCopies::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

// A copy killed midway leaves its hidden part behind; the library takes it away as it opens, and
// leaves the backgrounds alone.
void TestBackgroundCopies::leftoverPartIsRemovedWhenTheLibraryOpens()
{
    EditRig f;
    const QString folder = f.dir.filePath(QStringLiteral("sfondi"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(makeSparseFile(folder + QStringLiteral("/.copia-x.part"), 64LL * 1048576));
    QVERIFY(writeAll(folder + QStringLiteral("/cielo.png"), "png"));

    ShowController &show = f.controller();
    QCOMPARE(backgroundFiles(show), QStringList{QStringLiteral("cielo.png")});
}

void TestBackgroundCopies::sameVideoIsCopiedOnce_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("drops");
    // The threads held, by the order they touch a file: each drop first looks at the file on a
    // thread of its own (1, 3), then starts its copy (2, 4).
    QTest::addColumn<QList<int>>("held");

    for (const char *entry : {"dropFiles", "importBackgrounds"}) {
        QTest::addRow("%s, named twice in one drop", entry) << entry << 1 << QList<int>{2};
        QTest::addRow("%s, dropped twice, first copy held", entry) << entry << 2 << QList<int>{2};
        QTest::addRow("%s, dropped twice, second copy held", entry)
            << entry << 2 << QList<int>{4};
        QTest::addRow("%s, dropped twice, both held", entry) << entry << 2 << QList<int>{2, 4};
    }
}

// The same 1 GB video dropped twice while its first copy is still under way, or named twice in one
// drop, becomes one file and is counted once; whichever copy comes first, the other finds it. The
// window never waits for a copy: while a copy's thread is held before it touches the file, a call
// queued on the GUI thread runs, and only then is the thread let go.
void TestBackgroundCopies::sameVideoIsCopiedOnce()
{
    QFETCH(QString, entry);
    QFETCH(int, drops);
    QFETCH(QList<int>, held);

    constexpr qint64 size = 1024LL * 1048576;
    EditRig f;
    ShowController &show = f.controller();
    const QString path = f.dir.filePath(QStringLiteral("fuori/grande.mp4"));
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("fuori"))));
    QVERIFY(makeSparseFile(path, size));
    const int backgrounds = show.backgrounds()->rowCount();
    SlowReads::Notices notices(show);

    SlowReads::ReaderHold hold(held);
    HoldOrder order([&hold] { hold.letGo(); });
    const QUrl url = QUrl::fromLocalFile(path);
    const QVariantList urls = drops == 1 ? QVariantList{url, url} : QVariantList{url};
    const auto drop = [&] {
        return entry == QLatin1String("dropFiles") ? show.dropFiles(urls, 1)
                                                   : show.importBackgrounds(urls);
    };
    for (int i = 0; i < drops; ++i) {
        QCOMPARE(drop(), QStringLiteral("Sfondi in copia: 1"));
        // The drop's copy has reached its thread before the next drop comes.
        QVERIFY(runUntil([&] { return hold.started() >= 2 * (i + 1); }, 60000));
    }
    QVERIFY(show.copyingBackgrounds());
    QVERIFY2(order.guiRunsWhileHeld(), "the window waited for a copy it had handed off");
    order.letGo();

    QVERIFY(SlowCopies::ended(show));
    QCOMPARE(hold.overdue(), 0);
    QStringList reports;
    for (const QString &text : std::as_const(notices.texts)) {
        if (!SlowReads::copying(text))
            reports << text;
    }
    QCOMPARE(reports, QStringList(drops, QStringLiteral("Aggiunto 1 sfondo")));
    QCOMPARE(backgroundFiles(show), QStringList{QStringLiteral("grande.mp4")});
    QCOMPARE(QFileInfo(show.library().backgroundsDir() + QStringLiteral("/grande.mp4")).size(),
             size);
    QVERIFY(runUntil([&] { return show.backgrounds()->rowCount() == backgrounds + 1; }, 30000));
}

QTEST_MAIN(TestBackgroundCopies)
#include "tst_backgroundcopies.moc"
