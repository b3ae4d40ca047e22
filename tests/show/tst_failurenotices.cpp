// The core marks the notices that tell of a failure, so the director window can show them as
// warnings in every interface language, not only where the Italian words happen to match.

#include "show/showcontroller.h"

#include "common/editinglibrary.h"
#include "common/slowreads.h"
#include "common/translations.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace TestSupport;

namespace {

using Operation = std::function<void(ShowController &)>;

// A file written beside the library, as the URL the import dialog passes.
QString songFile(ShowController &show, const char *name, const QByteArray &content)
{
    // The folder "fuori" lies inside the library directory of the show just opened. A second call
    // with the same name on the same show writes to the same path.
    const QString path = show.libraryDir() + QStringLiteral("/fuori/") + QLatin1String(name);
    writeAll(path, content);
    return QUrl::fromLocalFile(path).toString();
}

// One entry of the table: what to do to an open show, and how the last notice it brings must be
// marked.
struct Row
{
    Operation run;
    // Speaks of the last notice only. Notices before it must be unmarked, whatever this value is.
    bool failure;
};

// The key is both the label of a test row and the way back to its operation, so the data columns
// need to carry only strings. Keys must differ: in a hash built from a list, a later entry
// replaces an earlier one of the same name.
QHash<QString, Row> operations()
{
    // Hash order is not fixed and each entry gets a newly opened show, so an entry prepares
    // whatever it needs itself and cannot count on another having run.
    return {
        {QStringLiteral("copy"), {[](ShowController &s) { s.copySlides("L", {"L/l1"}); }, false}},
        {QStringLiteral("paste into a free block"),
         {[](ShowController &s) {
              s.copySlides("L", {"L/l1"});
              s.pasteSlides("L", "L/l1");
          },
          false}},
        {QStringLiteral("paste into a passage"),
         {[](ShowController &s) {
              s.copySlides("L", {"L/l1"});
              // The copy tells first and is unmarked, then the paste is refused, so the marks read
              // false, true. If the paste told nothing, the copy's false would be last and the row
              // would fail.
              s.pasteSlides("P", "P/b0");
          },
          true}},
        {QStringLiteral("paste pictures into a song"),
         {[](ShowController &s) {
              s.copySlides("L", {"L/l2"});
              s.pasteSlides("C", "C/s1a/0");
          },
          true}},
        {QStringLiteral("paste an empty passage"),
         {[](ShowController &s) { s.pastePassage({}); }, true}},
        {QStringLiteral("paste a reference without verses"),
         {[](ShowController &s) { s.pastePassage(QStringLiteral("Gv 3,16")); }, true}},
        {QStringLiteral("paste a passage"),
         {[](ShowController &s) { s.pastePassage(QStringLiteral("16 Poiché Dio ha tanto amato")); },
          false}},
        {QStringLiteral("add an unknown passage"),
         {[](ShowController &s) { s.addPassage(QStringLiteral("Xyz 99")); }, true}},
        {QStringLiteral("song order with an unknown group"),
         {[](ShowController &s) { s.setItemOrder("C", "S1 Q"); }, true}},
        {QStringLiteral("song without text"),
         {[](ShowController &s) { s.createSong({}, QStringLiteral("\n\n")); }, true}},
        {QStringLiteral("remove an unknown template"),
         {[](ShowController &s) { s.deleteTemplate(QStringLiteral("manca")); }, true}},
        {QStringLiteral("export no song"),
         {[](ShowController &s) { s.exportSongs({}, QStringLiteral("pdf"), QString(), QString()); },
          true}},
        {QStringLiteral("add a library picture"),
         {[](ShowController &s) { s.addMedia(QStringLiteral("media/foto.png")); }, false}},
        {QStringLiteral("delete a library picture"),
         {[](ShowController &s) { s.deleteMedia(QStringLiteral("media/foto.png")); }, false}},
        {QStringLiteral("delete a missing media file"),
         {[](ShowController &s) { s.deleteMedia(QStringLiteral("media/manca.png")); }, true}},
        {QStringLiteral("delete the only event"),
         {[](ShowController &s) { s.deleteEvent(QStringLiteral("festa")); }, true}},
        {QStringLiteral("delete an event when the other cannot be opened"),
         {[](ShowController &s) {
              // The text is not valid JSON, so the folder holds a second event file that cannot be
              // read as an event. It must be there before the deletion is asked for.
              writeAll(s.libraryDir() + QStringLiteral("/eventi/rotto.json"), "{rotto");
              s.deleteEvent(QStringLiteral("festa"));
          },
          true}},
        {QStringLiteral("remove unused media when there are none"),
         {[](ShowController &s) { s.removeUnusedMedia(); }, false}},
        {QStringLiteral("empty the trash"), {[](ShowController &s) { s.emptyTrash(); }, false}},
        {QStringLiteral("import a song file"),
         {[](ShowController &s) { s.importFiles(songFile(s, "amen.txt", "Amen\n")); }, false}},
        {QStringLiteral("add a song file to the rundown"),
         {[](ShowController &s) { s.importFilesAt(songFile(s, "amen.txt", "Amen\n"), -1); },
          false}},
        {QStringLiteral("import no song file"),
         {[](ShowController &s) { s.importFiles(QStringList()); }, true}},
        {QStringLiteral("import a song file and a refused one"),
         {[](ShowController &s) {
              // Both files are written before the import starts, since the list is built first.
              // One refused file is enough to have the closing report marked, even though the
              // other is a song.
              s.importFiles(QStringList{songFile(s, "amen.txt", "Amen\n"),
                                        songFile(s, "note.doc", "x")});
          },
          true}},
    };
}

} // namespace

class TestFailureNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with the test by its "_data" suffix and runs it first to collect the
    // rows.
    void everyNoticeSaysWhetherItFailed_data();
    void everyNoticeSaysWhetherItFailed();
};

void TestFailureNotices::everyNoticeSaysWhetherItFailed_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("language");
    // Each operation gives two rows, tagged for example "copy, it" and "copy, en", with the same
    // expected mark in both.
    for (const QString &language : {QStringLiteral("it"), QStringLiteral("en")}) {
        for (const QString &name : operations().keys())
            QTest::newRow(qPrintable(name + QStringLiteral(", ") + language)) << name << language;
    }
}

void TestFailureNotices::everyNoticeSaysWhetherItFailed()
{
    QFETCH(QString, operation);
    QFETCH(QString, language);

    // Declared before the show, so it is destroyed after it. Italian loads no catalogue, because
    // the source texts are already Italian.
    InstalledTranslator translator;
    if (language != QLatin1String("it"))
        QVERIFY(translator.load(catalogPath(language)));
    EditingShow f;
    QVERIFY(f.open());
    ShowController &show = *f.show;
    // A copy, because the table is a temporary. An unknown name would give an empty function, and
    // calling that throws, so names must come from the same table.
    const Row row = operations().value(operation);
    // The mark is read while the message is handled, as the director window does.
    SlowReads::Notices notices(show);

    row.run(show);
    // Ends the row here when nothing was told, since taking the last text or mark of an empty list
    // is not allowed.
    QVERIFY2(!notices.texts.isEmpty(), "no notice");
    // An import still reading its files when it answered tells its report later.
    SlowReads::settled(notices, notices.texts.last());
    // Taken once the report has settled, so the last mark belongs to the final report and not to
    // the message that files are still being read.
    const QList<bool> &marks = notices.failed;
    QCOMPARE(marks.last(), row.failure);
    // Every earlier step of the row (a copy before a paste) is a plain confirmation.
    for (qsizetype i = 0; i + 1 < marks.size(); ++i)
        QVERIFY(!marks.at(i));
}

// Supplies main and runs the slots. The moc file is included below because the Q_OBJECT class is
// defined in this source file, not in a header.
QTEST_MAIN(TestFailureNotices)

#include "tst_failurenotices.moc"
