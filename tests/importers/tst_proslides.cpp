/*
 * Checks how the ProPresenter importer reads single cues, orders them as slides, finds their media
 * on disk and lists the library folders. The first two work on documents built in memory, and
 * their results are turned into text by the describe functions so that each data row can state
 * what it expects as plain strings. The rest work on real files in a temporary home. That home is
 * made anew before every test and every data row, and it must be in place before the importer is
 * called, since the default roots and library folders lie under it.
 */
#include "common/prodocuments.h"
#include "common/testsupport.h"
#include "importers/propresenter.h"
#include "importers/propresenterwire.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ProDocument;

namespace {

// Without a position the element is written with none, which is not the same input as 0.0, though
// the sorting rows below expect both to rank alike.
QByteArray textElement(const QByteArray &body, std::optional<double> position = {})
{
    return element(rtf(body), position);
}

// A cue's record as one line, for comparisons as text.
QString describe(const ProPresenter::ProSlide &cue)
{
    // The arg call with several strings fills all the places in one pass, so a percent sign inside
    // a name or path is not taken for another place.
    return QStringLiteral("uuid=%1 name=%2 text=%3 media=%4")
        .arg(cue.uuid, cue.name, QString(cue.text).replace(QLatin1Char('\n'), QLatin1Char('|')),
             cue.mediaPath);
}

// A slide with both a text and a media path would show only the media here, which is why
// placesCuesAsSlides also checks that exactly one of them is set.
QStringList describe(const QList<ProPresenter::Slide> &slides)
{
    QStringList out;
    for (const ProPresenter::Slide &s : slides)
        out << (s.mediaPath.isEmpty() ? QStringLiteral("text:") + s.text
                                      : QStringLiteral("media:") + s.mediaPath);
    return out;
}

// The content does not matter, only that the file exists. Callers pass paths in folders not made
// yet and count on writeAll to create them.
bool touch(const QString &path)
{
    return TestSupport::writeAll(path, QByteArray("x"));
}

} // namespace

class TestProSlides : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsCues_data();
    void readsCues();
    void placesCuesAsSlides_data();
    void placesCuesAsSlides();
    void locatesMedia_data();
    void locatesMedia();
    void locatesStoredPathOutsideEveryRoot();
    void neverLeavesTheRoots();
    void listsLibraryFolders();
    void noLibraryWithoutProPresenter();

private:
    // Replaced by init(), which deletes the previous home with its files, so nothing made by one
    // data row can be found by the next.
    std::unique_ptr<QTemporaryDir> m_home;
    QString home() const { return m_home->path(); }
};

// Every test gets an empty home of its own; QDir::homePath follows HOME on this platform.
void TestProSlides::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid() && TestSupport::useHome(m_home->path()));
}

void TestProSlides::readsCues_data()
{
    QTest::addColumn<QByteArray>("cue");
    QTest::addColumn<QString>("record");

    // The name keeps its outer spaces, and a cue without actions is still a valid record.
    QTest::newRow("no actions")
        << cue(QStringLiteral("id-1"), QStringLiteral(" Name "), {})
        << "uuid=id-1 name= Name  text= media=";
    QTest::newRow("label of the first action that has one")
        << cue(QStringLiteral("c"), QString(),
               {slideAction({}), slideAction({}, QStringLiteral("Second")),
                slideAction({}, QStringLiteral("Third"))})
        << "uuid=c name=Second text= media=";
    QTest::newRow("own name before any label")
        << cue(QStringLiteral("c"), QStringLiteral("Own"),
               {slideAction({textElement("a")}, QStringLiteral("Label"))})
        << "uuid=c name=Own text=a media=";
    QTest::newRow("sorted by position key")
        << cue(QStringLiteral("c"), QString(),
               {slideAction({textElement("low", 300.0), textElement("high", 100.0)})})
        << "uuid=c name= text=high|low media=";
    // A missing position counts as 0.0 and the sort must be stable: -1 goes first, then a, b and c
    // at zero as written, then d and e, both at 5. An unstable sort could swap the equal ones.
    QTest::newRow("unplaced and equal keys keep their order ahead of positive keys")
        << cue(QStringLiteral("c"), QString(),
               {slideAction({textElement("d", 5.0), textElement("a"), textElement("b", 0.0),
                             textElement("c"), textElement("e", 5.0), textElement("neg", -1.0)})})
        << "uuid=c name= text=neg|a|b|c|d|e media=";
    // The middle element holds only a paragraph break and a tab, so it is dropped whole. The space
    // after a control word belongs to it, hence "three" and not " three".
    QTest::newRow("blank element leaves no empty line")
        << cue(QStringLiteral("c"), QString(),
               {slideAction({textElement("one"), textElement(" \\par \\tab "),
                             textElement("two\\par three")})})
        << "uuid=c name= text=one|two|three media=";
    // The opposite of the label rule, where the first action wins. The blank and empty actions
    // that follow do not wipe out "second".
    QTest::newRow("last action with text wins")
        << cue(QStringLiteral("c"), QString(),
               {slideAction({textElement("first")}), slideAction({textElement("second")}),
                slideAction({textElement(" ")}), slideAction({})})
        << "uuid=c name= text=second media=";
    QTest::newRow("element without text is passed over")
        << cue(QStringLiteral("c"), QString(),
               {slideAction({Proto::message(1, {Proto::message(1, {})}), textElement("t")})})
        << "uuid=c name= text=t media=";
    // The PDF is skipped, the suffix matches in capitals too, and later.png is not used because a
    // picture was already found.
    QTest::newRow("first URL with a media suffix, escapes decoded")
        << cue(QStringLiteral("c"), QString(),
               {mediaAction("file:///Users/me/a%20b/nota.pdf"),
                mediaAction("file:///Users/me/a%20b/Foto.JPG"),
                mediaAction("file:///Users/me/later.png")})
        << "uuid=c name= text= media=/Users/me/a b/Foto.JPG";
    // The hex escape stops at 01 because the t after it is not a hex digit. A tail starting with a
    // letter from a to f would be swallowed into the escape.
    QTest::newRow("URL ends at a control byte")
        << cue(QStringLiteral("c"), QString(),
               {Proto::bytes(30, "file:///v/clip.mov\x01tail"), slideAction({textElement("words")})})
        << "uuid=c name= text=words media=/v/clip.mov";
    // The URL sits in field 40 of the cue itself, with no action around it and no byte after it,
    // so the scan has to stop at the end of the data.
    QTest::newRow("URL runs to the end of the cue")
        << Proto::bytes(13, uuid(1, QStringLiteral("c")) + Proto::bytes(40, "file:///x/y.m4v"))
        << "uuid=c name= text= media=/x/y.m4v";
    // One reason for each refusal: a suffix that is not media, no suffix at all, a scheme other
    // than file, and a dot that belongs to the folder and not to the file name.
    QTest::newRow("no media suffix")
        << cue(QStringLiteral("c"), QString(),
               {mediaAction("file:///a/b.pdf"), mediaAction("file:///a/noext"),
                mediaAction("http://a/b.jpg"), mediaAction("file:///a.b/c")})
        << "uuid=c name= text= media=";
    // Field 10 announces 50 bytes but only 5 follow. What was read before it, the identifier and
    // the name, must survive.
    QTest::newRow("damaged nested message")
        << Proto::bytes(13, uuid(1, QStringLiteral("c")) + Proto::text(2, QStringLiteral("N"))
                                + Proto::key(10, 2) + Proto::varint(50) + "short")
        << "uuid=c name=N text= media=";
}

void TestProSlides::readsCues()
{
    QFETCH(QByteArray, cue);
    QFETCH(QString, record);
    // The cue message is the payload of its field 13.
    QCOMPARE(describe(ProPresenter::readCue(ProPresenter::first(cue, 13))), record);
}

void TestProSlides::placesCuesAsSlides_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("slides");

    QTest::newRow("empty") << QByteArray() << QStringList();
    // The first group places c3 and c1 and skips the identifier that no cue has. The second adds
    // only c4, as its other two are already placed. Then c2 and c5 follow in document order.
    QTest::newRow("first mention, then the cues no group names")
        << textCue("c1", QString(), QStringLiteral("one"))
               + textCue("c2", QString(), QStringLiteral("two"))
               + textCue("c3", QString(), QStringLiteral("three"))
               + textCue("c4", QString(), QStringLiteral("four"))
               + textCue("c5", QString(), QStringLiteral("five"))
               + cueGroup(QStringLiteral("g1"), QStringLiteral("A"), {"c3", "c1", "missing"})
               + cueGroup(QStringLiteral("g2"), QStringLiteral("B"), {"c1", "c4", "c3"})
        << QStringList{"text:three", "text:one", "text:four", "text:two", "text:five"};
    // The caption is lost in favour of the picture. The cue named Empty gives no slide, since a
    // name does not count as content.
    QTest::newRow("picture wins over text; neither gives nothing")
        << cue(QStringLiteral("p"), QString(),
               {slideAction({textElement("caption")}),
                mediaAction("file:///Users/me/Pictures/sky.jpg")})
               + cue(QStringLiteral("e"), QStringLiteral("Empty"), {})
               + textCue("t", QString(), QStringLiteral("Line 1\nLine 2"))
        << QStringList{"media:/Users/me/Pictures/sky.jpg", "text:Line 1\nLine 2"};
    // The group's "c" resolves to the later cue. The earlier one is not dropped but follows among
    // the cues that no group names, ahead of "other".
    QTest::newRow("a later cue with the same identifier takes the place")
        << textCue("c", QString(), QStringLiteral("old"))
               + textCue("d", QString(), QStringLiteral("other"))
               + textCue("c", QString(), QStringLiteral("new"))
               + cueGroup(QStringLiteral("g"), QString(), {"c"})
        << QStringList{"text:new", "text:old", "text:other"};
    // The last field announces 9 bytes and has none. Slides are read as far as possible here,
    // unlike the truncated song, which ProPresenter::parse refuses.
    QTest::newRow("damaged tail keeps what came before")
        << textCue("c", QString(), QStringLiteral("kept")) + Proto::key(13, 2) + Proto::varint(9)
        << QStringList{"text:kept"};
}

void TestProSlides::placesCuesAsSlides()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, slides);
    const QList<ProPresenter::Slide> got = ProPresenter::presentationSlides(document);
    QCOMPARE(describe(got), slides);
    // The two flags differ only when exactly one of text and media path is set.
    for (const ProPresenter::Slide &s : got)
        QVERIFY(s.text.isEmpty() != s.mediaPath.isEmpty());
}

void TestProSlides::locatesMedia_data()
{
    QTest::addColumn<QStringList>("files");  // under the home
    QTest::addColumn<QStringList>("roots");  // under the home; none for the default roots
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("found");      // under the home, or empty

    // Both files match the tail Songs/bg.jpg, one under Documents and one under the home, so only
    // the order of the roots decides.
    QTest::newRow("documents before the home itself")
        << QStringList{"Songs/bg.jpg", "Documents/Songs/bg.jpg"} << QStringList()
        << "/Users/me/Media/Songs/bg.jpg" << "Documents/Songs/bg.jpg";
    QTest::newRow("default roots in their order")
        << QStringList{"Music/x/a.mp4", "Pictures/x/a.mp4"} << QStringList()
        << "/old/x/a.mp4" << "Pictures/x/a.mp4";
    QTest::newRow("longer tail under the first root")
        << QStringList{"A/Media/Songs/bg.jpg", "B/Songs/bg.jpg"} << QStringList{"A", "B"}
        << "/Users/me/Media/Songs/bg.jpg" << "A/Media/Songs/bg.jpg";
    // Tells the two rules apart: root A comes first but has only the two-part tail, while B has
    // the three-part one and wins. Length of the tail outranks the order of the roots.
    QTest::newRow("longer tail under a later root")
        << QStringList{"A/Songs/bg.jpg", "B/Media/Songs/bg.jpg"} << QStringList{"A", "B"}
        << "/Users/me/Media/Songs/bg.jpg" << "B/Media/Songs/bg.jpg";
    // A bare file name would match unrelated pictures too easily, so at least one folder has to
    // match along with it.
    QTest::newRow("file name alone never tried")
        << QStringList{"A/bg.jpg"} << QStringList{"A"} << "/Users/me/bg.jpg" << "";
    // The same two parts are found in the first row, where they end a longer path. Here they are
    // the whole stored path, which is tried only as it stands and not under the roots.
    QTest::newRow("two parts only where they stand")
        << QStringList{"Documents/Songs/bg.jpg", "Songs/bg.jpg"} << QStringList()
        << "/Songs/bg.jpg" << "";
    QTest::newRow("nothing found") << QStringList{"Documents/other.jpg"} << QStringList()
                                   << "/Users/me/Songs/bg.jpg" << "";
    // A tail that contains the dot part is not joined to a root, while x/secret.jpg, which comes
    // after it, is.
    QTest::newRow("dot parts: only the tails after them")
        << QStringList{"A/x/secret.jpg"} << QStringList{"A"}
        << "/Users/me/./x/secret.jpg" << "A/x/secret.jpg";
}

void TestProSlides::locatesMedia()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, roots);
    QFETCH(QString, stored);
    QFETCH(QString, found);

    const QString base = QDir::homePath() + QLatin1Char('/');
    for (const QString &file : std::as_const(files))
        QVERIFY(touch(base + file));
    // When the row names no roots this list stays empty, and locateMedia then uses its default
    // ones.
    QList<QString> rootPaths;
    for (const QString &root : std::as_const(roots))
        rootPaths << base + root;
    QCOMPARE(ProPresenter::locateMedia(stored, rootPaths),
             found.isEmpty() ? QString() : base + found);
}

void TestProSlides::locatesStoredPathOutsideEveryRoot()
{
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("clip.mov"));
    QVERIFY(touch(path));
    QVERIFY(touch(home() + QStringLiteral("/Documents/clip.mov")));
    // The stored path exists, so it is returned as it is, ahead of the file of the same name under
    // the root and although it lies in none of the roots.
    QCOMPARE(ProPresenter::locateMedia(path, {home() + QStringLiteral("/Documents")}), path);
    QCOMPARE(ProPresenter::locateMedia(path, {}), path);
}

// A stored path with ".." parts, joined to a root, would reach a file outside every root.
void TestProSlides::neverLeavesTheRoots()
{
    // The depth is counted to fit the stored path: from me, five steps up pass r4, r3, r2 and r1
    // and end at the home, where etc/x/secret.jpg lies. The folder me must exist, or the file
    // system could not follow the steps up.
    const QString root = home() + QStringLiteral("/r1/r2/r3/r4");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/me")));
    QVERIFY(touch(home() + QStringLiteral("/etc/x/secret.jpg")));
    const QString stored = QStringLiteral("/Users/me/../../../../../etc/x/secret.jpg");
    // If the stored path existed on the machine it would be returned directly, and the test would
    // say nothing about the roots.
    QVERIFY(!QFileInfo::exists(stored));
    // The joined path does name the file.
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/me/../../../../../etc/x/secret.jpg")));

    // Has to run before the file under the root is made, since the tail x/secret.jpg would then be
    // found.
    QCOMPARE(ProPresenter::locateMedia(stored, {root}), QString());
    // The tails after the ".." parts are still looked for.
    QVERIFY(touch(root + QStringLiteral("/x/secret.jpg")));
    QCOMPARE(ProPresenter::locateMedia(stored, {root}), root + QStringLiteral("/x/secret.jpg"));
}

void TestProSlides::listsLibraryFolders()
{
    // Only Chiesa and Altro should be listed from here. The others fail for one reason each: Vuota
    // has its document in a subfolder, .nascosta is hidden, Testi has no .pro file, and in Dentro
    // the .pro entry is itself a folder.
    const QString documents = home() + QStringLiteral("/Documents/ProPresenter/Libraries");
    const QString mac = home()
        + QStringLiteral("/Library/Application Support/RenewedVision/ProPresenter/"
                         "UserWorkspaces/ProPresenter/Libraries");
    // The suffix in capitals must count too. This folder is also made before Altro, so the
    // expected order cannot come from the order of creation.
    QVERIFY(touch(documents + QStringLiteral("/Chiesa/SONG.PRO")));
    QVERIFY(touch(documents + QStringLiteral("/Vuota/sub/a.pro")));
    QVERIFY(touch(documents + QStringLiteral("/.nascosta/a.pro")));
    QVERIFY(touch(documents + QStringLiteral("/Testi/readme.txt")));
    QVERIFY(QDir().mkpath(documents + QStringLiteral("/Dentro/cartella.pro")));
    QVERIFY(touch(documents + QStringLiteral("/Altro/b.pro")));
    QVERIFY(touch(mac + QStringLiteral("/Mac/a.pro")));
    QVERIFY(touch(documents + QStringLiteral("/not-a-folder.pro")));

    // The folder under Library comes first, then those under Documents by name. The loose
    // not-a-folder.pro is not listed, being a file.
    QCOMPARE(ProPresenter::libraryFolders(),
             (QList<QString>{mac + QStringLiteral("/Mac"), documents + QStringLiteral("/Altro"),
                             documents + QStringLiteral("/Chiesa")}));
}

void TestProSlides::noLibraryWithoutProPresenter()
{
    // Documents exists but has no ProPresenter folder in it, which must give an empty list.
    QVERIFY(QDir().mkpath(home() + QStringLiteral("/Documents")));
    QCOMPARE(ProPresenter::libraryFolders(), QList<QString>());
}

int main(int argc, char **argv)
{
    // The home is chosen before the application object exists.
    QTemporaryDir home;
    // This home serves only until the first init() sets another. It is declared before the
    // application and the test object, so it is removed after both are gone.
    qputenv("HOME", QFile::encodeName(home.path()));
    QCoreApplication app(argc, argv);
    TestProSlides test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_proslides.moc"
