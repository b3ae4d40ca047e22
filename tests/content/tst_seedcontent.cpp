/*
 * Builds a new library from the seed in each of six languages and checks that its songs and its
 * demo event hang together. Songs must have recognised groups, valid arrangements and short
 * slides; the event's song blocks must point at songs in the library, and its Bible blocks at
 * passages that can be looked up in the same language.
 */
#include "common/testsupport.h"
#include "content/biblecache.h"
#include "content/songimport.h"
#include "model/library.h"

#include <QtTest>

using namespace TestSupport;

// The seed data read with the real song parser and Bible translations: what a new library
// shows must build without warnings.
class TestSeedContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seededLibraryIsConsistent_data();
    void seededLibraryIsConsistent();
};

void TestSeedContent::seededLibraryIsConsistent_data()
{
    // The language code serves both as the row name and as the only test value.
    QTest::addColumn<QString>("language");
    for (const char *code : {"it", "en", "de", "es", "fr", "pt"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestSeedContent::seededLibraryIsConsistent()
{
    QFETCH(QString, language);

    ScratchDir dir;
    Library library;
    // The seed has to be set before open, because open is what fills the empty folder from it.
    library.setSeed(LibrarySeed(language, QString(), &SongImport::parse));
    QVERIFY(library.open(dir.path()));

    QCOMPARE(library.songs().size(), 3);
    for (const SongData *song : library.songs()) {
        QVERIFY2(song->titolo != QStringLiteral("Senza titolo"), qPrintable(song->id));
        QCOMPARE(song->autori, QStringLiteral("Brevano"));
        // Every header and label was recognised: nothing fell into the implicit text group.
        QVERIFY2(song->groupIndex(QStringLiteral("T")) < 0, qPrintable(song->id));
        QVERIFY2(song->gruppi.size() >= 2, qPrintable(song->id));
        // An empty name asks for the default order. Every code in it must match a group, or slides
        // would be missing from the song.
        const QStringList order = song->arrangement(QString());
        QVERIFY(!order.isEmpty());
        for (const QString &code : order)
            QVERIFY2(song->groupIndex(code) >= 0, qPrintable(song->id + QLatin1Char(' ') + code));
        for (const SongGroupData &group : song->gruppi) {
            for (const SongSlide &slide : group.slide)
                QVERIFY2(slide.testo.count(QLatin1Char('\n')) <= 2, qPrintable(slide.testo));
        }
    }

    const EventData event = library.loadEvent(QStringLiteral("demo"));
    QVERIFY(!event.giorni.isEmpty());
    BibleCache bibles;
    int bibleBlocks = 0;
    for (const Scaletta &rundown : event.giorni.first().scalette) {
        for (const EventElement &block : rundown.elementi) {
            if (block.tipo == QStringLiteral("canzone")) {
                QVERIFY2(library.song(block.canzone), qPrintable(block.canzone));
            } else if (block.tipo == QStringLiteral("bibbia")) {
                // Counted before the check for the Bible file, so the total of 2 holds in builds
                // without the texts as well.
                ++bibleBlocks;
                // An unknown or empty version gives null. Only the Italian row may have that, and
                // the first entry of kBibles then stands in for it.
                const BibleInfo *info = bibleInfo(block.versione);
                // Italian blocks name no translation and get the first one.
                QVERIFY(info || language == QStringLiteral("it"));
                QCOMPARE(info ? info->language.toString() : QStringLiteral("it"), language);
                const BibleInfo &used = info ? *info : kBibles.front();
                if (!QFile::exists(QStringLiteral(":/quorvella/bibbie/") + used.file.toString()))
                    continue; // this build was made without the Bible texts
                const Passage passage = bibles.bible(block.versione).lookup(block.riferimento);
                QVERIFY2(passage.ok,
                         qPrintable(block.riferimento + QStringLiteral(": ") + passage.error));
                // The reference must resolve to a book of the row's own language, not merely to
                // some book.
                QCOMPARE(passage.book->lang, language);
                QVERIFY(!passage.verses.isEmpty());
            }
        }
    }
    QCOMPARE(bibleBlocks, 2);
}

QTEST_GUILESS_MAIN(TestSeedContent)
#include "tst_seedcontent.moc"
