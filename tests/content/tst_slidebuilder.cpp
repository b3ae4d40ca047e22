/*
 * Checks how SlideBuilder turns an event block into a BuiltItem: its slides, keys, labels, titles,
 * template and warnings. Songs and templates come from a Library made afresh for every test, Bible
 * text from a small fixture loaded once, and the block itself is put together in each test. The
 * tests cover songs, free blocks, Bible references and pasted passages, along with the two helpers
 * that choose a template and read its text box. Expected strings are the Italian text shown to the
 * user, so rewording the builder means changing them here.
 */
#include "common/samples.h"
#include "common/testsupport.h"
#include "content/biblelibrary.h"
#include "content/slidebuilder.h"
#include "model/library.h"

#include <QDir>
#include <QUrl>
#include <QtTest>

namespace {

SongSlide songSlide(const QString &id, const QString &text)
{
    return SongSlide{id, text, {}};
}

// Verses S1 and S2, chorus R with two slides, an empty bridge P, and two arrangements.
SongData sampleSong()
{
    // The slide ids end up in the keys of the built slides, and the arrangements refer to groups
    // by their short codes, so changing either one here changes the expected values in the song
    // tests.
    SongData song;
    song.id = QStringLiteral("grazia");
    song.titolo = QStringLiteral("Grazia");
    song.templ = QStringLiteral("canto");
    song.gruppi = {
        {QStringLiteral("Strofa 1"), QStringLiteral("S1"), {songSlide("s1a", "Prima strofa")}},
        {QStringLiteral("Ritornello"),
         QStringLiteral("R"),
         {songSlide("r1", "Coro uno"), songSlide("r2", "Coro due")}},
        {QStringLiteral("Strofa 2"), QStringLiteral("S2"), {songSlide("s2a", "Seconda strofa")}},
        {QStringLiteral("Ponte"), QStringLiteral("P"), {}},
    };
    song.arrangiamenti = {
        {QStringLiteral("Domenica"), {"S1", "R", "S2", "R"}},
        {QStringLiteral("Breve"), {"R"}},
    };
    return song;
}

// The block names the song "grazia", which makeLibrary saves. A non-empty order is meant to win
// over the arrangement name; songOrder checks this.
EventElement graziaBlock(const QString &arrangement, const QStringList &order = {})
{
    EventElement block = TestSupport::songBlock(QStringLiteral("blk"), QStringLiteral("grazia"));
    block.arrangiamento = arrangement;
    block.ordine = order;
    return block;
}

// The kind and content are inserted last and overwrite whatever the caller passed, so textBoxOf is
// sure to pick this element as the one that shows the text.
QVariantMap textTemplate(const QVariantMap &textElement)
{
    QVariantMap element = textElement;
    element.insert(QStringLiteral("tipo"), QStringLiteral("testo"));
    element.insert(QStringLiteral("contenuto"), QStringLiteral("{testo}"));
    return {{QStringLiteral("nome"), QStringLiteral("Bibbia")},
            {QStringLiteral("elementi"), QVariantList{element}}};
}

QStringList keysOf(const BuiltItem &item)
{
    QStringList keys;
    for (const BuiltSlide &s : item.slides)
        keys << s.key;
    return keys;
}

} // namespace

class TestSlideBuilder : public QObject
{
    Q_OBJECT

private:
    // The library is replaced before each test, so a test may save or remove templates freely. The
    // Bible is loaded once and shared by all tests, which only read it.
    Library m_library;
    BibleLibrary m_bible;
    TestSupport::ScratchDir m_dir;
    int m_run = 0;

    // A library in a fresh folder holding the sample song, drawn with the song template, and
    // the given templates, empty.
    void makeLibrary(const QStringList &templates,
                     const QString &songTemplate = QStringLiteral("canto"))
    {
        // The counter gives every library its own folder inside the scratch directory, lib-1,
        // lib-2 and so on, so templates saved by one test cannot turn up in the next.
        m_library = Library(m_dir.filePath(QStringLiteral("lib-%1").arg(++m_run)));
        // The library is only constructed on the folder and never opened, so the folders for songs
        // and templates are created by hand before anything is saved.
        QVERIFY(QDir().mkpath(m_library.root() + QStringLiteral("/canzoni")));
        QVERIFY(QDir().mkpath(m_library.root() + QStringLiteral("/template")));
        SongData song = sampleSong();
        song.templ = songTemplate;
        // Saving returns the id in use. Comparing it makes sure that the song kept "grazia", the
        // id graziaBlock refers to.
        QCOMPARE(m_library.saveSong(song, false), song.id);
        for (const QString &id : templates)
            QCOMPARE(m_library.saveTemplate(id, QVariantMap()), id);
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row. Tests that need other
    // templates call makeLibrary again and get a further folder.
    void init()
    {
        makeLibrary({QStringLiteral("bibbia"), QStringLiteral("canto"), QStringLiteral("vesk")});
    }

    // Runs once before all tests. The name "Prova" given here is the version that later appears in
    // the Bible references and subtitles.
    void initTestCase()
    {
        QVERIFY(m_bible.loadOsis(TestSupport::fixture(QStringLiteral("bibbie/italiano.xml")),
                                 QStringLiteral("Prova")));
    }

    void songRepeatsChorusWithRepeatNumbers()
    {
        const BuiltItem item
            = SlideBuilder::build(graziaBlock(QStringLiteral("Domenica")), m_library, m_bible);
        QCOMPARE(item.key, QStringLiteral("blk"));
        QCOMPARE(item.tipo, QStringLiteral("canzone"));
        QCOMPARE(item.titolo, QStringLiteral("Grazia"));
        QCOMPARE(item.songId, QStringLiteral("grazia"));
        QCOMPARE(item.templ, QStringLiteral("canto"));
        QCOMPARE(item.ordine, QStringList({"S1", "R", "S2", "R"}));
        QCOMPARE(item.sottotitolo, QStringLiteral("S1 R S2 R"));
        // Each entry is the index of the first slide of that step in the order. S1 has one slide,
        // so R starts at 1; R has two, so S2 starts at 3 and the second R at 4.
        QCOMPARE(item.inizi, QList<qint32>({0, 1, 3, 4}));
        // A song slide's key is block uid, slide id and repeat number. The number goes up each
        // time the group returns, which keeps the keys of the two choruses apart: r1 is first
        // blk/r1/0, then blk/r1/1.
        QCOMPARE(keysOf(item), QStringList({"blk/s1a/0", "blk/r1/0", "blk/r2/0", "blk/s2a/0",
                                            "blk/r1/1", "blk/r2/1"}));
        QList<bool> repeated;
        for (const BuiltSlide &s : item.slides)
            repeated << s.ripetuta;
        QCOMPARE(repeated, QList<bool>({false, false, false, false, true, true}));
        QVERIFY(item.avvisi.isEmpty());

        // Index 4 is the first slide of the second chorus. Apart from its key and the repeat flag
        // it carries the same content as the first time.
        const BuiltSlide &chorus = item.slides.at(4);
        QCOMPARE(chorus.slideId, QStringLiteral("r1"));
        QCOMPARE(chorus.testo, QStringLiteral("Coro uno"));
        QCOMPARE(chorus.riferimento, QStringLiteral("Grazia"));
        QCOMPARE(chorus.etichetta, QStringLiteral("R"));
        QCOMPARE(chorus.gruppo, QStringLiteral("Ritornello"));
        QVERIFY(chorus.passageText.isEmpty() && chorus.media.isEmpty() && !chorus.mediaMancante);
    }

    // The rows go down the order of precedence: the block's own order, then the named arrangement,
    // then the song's first arrangement if no name is given, and finally all groups as they stand
    // in the song.
    void songOrder_data()
    {
        QTest::addColumn<QString>("arrangement");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("expected");

        // The lower-case "r" must find the group R without a warning, yet the item keeps the code
        // as it was typed.
        QTest::newRow("block order wins")
            << "Domenica" << QStringList{"r", "S2"} << QStringList{"r", "S2"};
        QTest::newRow("named arrangement") << "Breve" << QStringList() << QStringList{"R"};
        QTest::newRow("no name: first arrangement")
            << "" << QStringList() << QStringList{"S1", "R", "S2", "R"};
        // The empty bridge P is listed too, though it adds no slides, and a name that matches no
        // arrangement raises no warning.
        QTest::newRow("unknown name: every group once")
            << "Sabato" << QStringList() << QStringList{"S1", "R", "S2", "P"};
    }

    void songOrder()
    {
        QFETCH(QString, arrangement);
        QFETCH(QStringList, order);
        QFETCH(QStringList, expected);
        const BuiltItem item
            = SlideBuilder::build(graziaBlock(arrangement, order), m_library, m_bible);
        QCOMPARE(item.ordine, expected);
        QCOMPARE(item.sottotitolo, expected.join(QLatin1Char(' ')));
        QVERIFY(item.avvisi.isEmpty());
    }

    void songWarnings()
    {
        // A group that does not exist warns; an empty group is silently skipped.
        BuiltItem item
            = SlideBuilder::build(graziaBlock({}, {"S1", "X", "P", "R"}), m_library, m_bible);
        // Steps without slides get -1 and do not move the count on: S1 takes slide 0, X and P take
        // nothing, so R starts at 1. The list stays as long as the order, so the two can be read
        // side by side.
        QCOMPARE(item.inizi, QList<qint32>({0, -1, -1, 1}));
        QCOMPARE(keysOf(item), QStringList({"blk/s1a/0", "blk/r1/0", "blk/r2/0"}));
        QCOMPARE(item.avvisi, QStringList{"l'arrangiamento cita X, che non esiste"});

        // A song missing from the library still gives an item with a title to show and a warning
        // naming the lost id, but with no slides and no song id.
        EventElement missing = graziaBlock({});
        missing.canzone = QStringLiteral("sparita");
        item = SlideBuilder::build(missing, m_library, m_bible);
        QCOMPARE(item.titolo, QStringLiteral("Canzone mancante"));
        QCOMPARE(item.avvisi, QStringList{"la canzone \"sparita\" non è più in libreria"});
        QVERIFY(item.slides.isEmpty());
        QVERIFY(item.songId.isEmpty());
    }

    // An unknown kind is reported, not dropped. As the block has no title the kind stands in for
    // it, and the template falls back to "vesk".
    void unknownKindWarns()
    {
        EventElement block;
        block.uid = QStringLiteral("u");
        block.tipo = QStringLiteral("diapositiva");
        const BuiltItem item = SlideBuilder::build(block, m_library, m_bible);
        QCOMPARE(item.titolo, QStringLiteral("diapositiva"));
        QCOMPARE(item.avvisi, QStringList{"tipo di elemento sconosciuto: diapositiva"});
        QVERIFY(item.slides.isEmpty());
        QCOMPARE(item.templ, QStringLiteral("vesk"));
    }

    // The subtitle counts pictures, then videos, then texts, whatever the order of the slides, and
    // leaves out kinds that do not occur. A "composizione" counts as a text, so the mixed row has
    // 1 testo. "Video" is the same in the plural, and a block without slides reads "vuoto".
    void freeBlockSubtitle_data()
    {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QString>("subtitle");

        QTest::newRow("mixed") << QStringList{"immagine", "video", "immagine", "composizione"}
                               << "Annunci"
                               << "Annunci"
                               << "2 immagini · 1 video · 1 testo";
        QTest::newRow("empty, untitled") << QStringList() << ""
                                         << "Blocco"
                                         << "vuoto";
        QTest::newRow("one picture, two texts") << QStringList{"testo", "immagine", "testo"} << "X"
                                                << "X"
                                                << "1 immagine · 2 testi";
        QTest::newRow("two videos") << QStringList{"video", "video"} << "V"
                                    << "V"
                                    << "2 video";
        QTest::newRow("one text") << QStringList{"testo"} << "T"
                                  << "T"
                                  << "1 testo";
    }

    void freeBlockSubtitle()
    {
        QFETCH(QStringList, kinds);
        QFETCH(QString, title);
        QFETCH(QString, expectedTitle);
        QFETCH(QString, subtitle);
        EventElement block;
        block.uid = QStringLiteral("lib");
        block.tipo = QStringLiteral("libero");
        block.titolo = title;
        for (const QString &kind : kinds)
            block.slide << FreeSlide{newId(), kind, {}, QStringLiteral("media/x.png"), {}};
        const BuiltItem item = SlideBuilder::build(block, m_library, m_bible);
        QCOMPARE(item.titolo, expectedTitle);
        QCOMPARE(item.sottotitolo, subtitle);
        QCOMPARE(item.slides.size(), kinds.size());
        for (const BuiltSlide &s : item.slides) {
            QCOMPARE(s.riferimento, expectedTitle);
            QCOMPARE(s.gruppo, expectedTitle);
        }
    }

    void freeBlockSlidesFlagMissingMedia()
    {
        // Only this file is written. The video used below is never created, which is what makes
        // its slide count as missing.
        QVERIFY(
            TestSupport::writeAll(m_library.mediaFile(QStringLiteral("media/foto.png")), "png"));
        EventElement block;
        block.uid = QStringLiteral("lib");
        block.tipo = QStringLiteral("libero");
        block.titolo = QStringLiteral("Avvisi");
        const QVariantMap style{{QStringLiteral("colore"), QStringLiteral("#ff0000")}};
        block.slide = {
            {QStringLiteral("f1"),
             QStringLiteral("immagine"),
             {},
             QStringLiteral("media/foto.png"),
             {}},
            {QStringLiteral("f2"),
             QStringLiteral("video"),
             {},
             QStringLiteral("media/perso.mp4"),
             {}},
            {QStringLiteral("f3"), QStringLiteral("testo"), QStringLiteral("Benvenuti"), {}, style},
            {QStringLiteral("f4"), QStringLiteral("composizione"), {}, {}, {}},
        };
        const BuiltItem item = SlideBuilder::build(block, m_library, m_bible);
        // Free slides are shown once each, so their keys are just block uid and slide id, with no
        // repeat number.
        QCOMPARE(keysOf(item), QStringList({"lib/f1", "lib/f2", "lib/f3", "lib/f4"}));

        const BuiltSlide &picture = item.slides.at(0);
        QCOMPARE(picture.etichetta, QStringLiteral("1"));
        QCOMPARE(picture.tipoMedia, QStringLiteral("immagine"));
        QCOMPARE(picture.mediaPath, QStringLiteral("media/foto.png"));
        QVERIFY(!picture.mediaMancante);
        // The media field holds a full file URL ready to load, while mediaPath keeps the path
        // relative to the library.
        QCOMPARE(
            picture.media,
            QUrl::fromLocalFile(m_library.mediaFile(QStringLiteral("media/foto.png"))).toString());

        const BuiltSlide &video = item.slides.at(1);
        QCOMPARE(video.tipoMedia, QStringLiteral("video"));
        // For a missing file the URL stays empty but the relative path is kept, so the slide still
        // tells which file is gone. The item itself gets no warning; only the slide is flagged.
        QVERIFY(video.mediaMancante);
        QVERIFY(video.media.isEmpty());
        QCOMPARE(video.mediaPath, QStringLiteral("media/perso.mp4"));

        const BuiltSlide &text = item.slides.at(2);
        QCOMPARE(text.slideId, QStringLiteral("f3"));
        QCOMPARE(text.testo, QStringLiteral("Benvenuti"));
        QCOMPARE(text.stile, style);
        QCOMPARE(text.etichetta, QStringLiteral("3"));
        QVERIFY(text.tipoMedia.isEmpty() && !text.mediaMancante && !text.composizione);

        // A composition is marked by its own flag and has no media kind, unlike the picture and
        // video slides.
        QVERIFY(item.slides.at(3).composizione);
        QVERIFY(item.slides.at(3).tipoMedia.isEmpty());
        QVERIFY(item.avvisi.isEmpty());
    }

    // A template is used only if the library has it. The block's own comes first, then the song's
    // for a song, or "bibbia" for Bible and pasted blocks, then "vesk", then the first id there
    // is.
    void templateFor_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("songTemplate");
        QTest::addColumn<QStringList>("templates");
        QTest::addColumn<QString>("expected");

        const QStringList all{"bibbia", "canto", "vesk"};
        QTest::newRow("own template") << "canzone"
                                      << "bibbia"
                                      << "canto" << all << "bibbia";
        QTest::newRow("own gone: song's") << "canzone"
                                          << "vecchio"
                                          << "canto" << all << "canto";
        QTest::newRow("song's gone: vesk") << "canzone"
                                           << "vecchio"
                                           << "altro" << all << "vesk";
        // The ids are saved as zeta, alfa and the result is alfa, so "first" means first in sorted
        // order, not first saved.
        QTest::newRow("no vesk: first id") << "canzone"
                                           << ""
                                           << "" << QStringList{"zeta", "alfa"} << "alfa";
        QTest::newRow("case-sensitive") << "libero"
                                        << "Canto"
                                        << "" << all << "vesk";
        QTest::newRow("bible") << "bibbia"
                               << ""
                               << "" << all << "bibbia";
        QTest::newRow("pasted") << "passo"
                                << ""
                                << "" << all << "bibbia";
        QTest::newRow("free") << "libero"
                              << ""
                              << "" << all << "vesk";
        // With no templates at all the result is an empty id, even though the block asks for
        // "vesk".
        QTest::newRow("no templates") << "libero"
                                      << "vesk"
                                      << "" << QStringList() << "";
    }

    void templateFor()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, own);
        QFETCH(QString, songTemplate);
        QFETCH(QStringList, templates);
        QFETCH(QString, expected);
        // The song's template reaches the lookup through the saved song, so the library has to be
        // rebuilt for each row.
        makeLibrary(templates, songTemplate);
        EventElement block = graziaBlock({});
        block.tipo = tipo;
        block.templ = own;
        QCOMPARE(SlideBuilder::templateFor(block, m_library), expected);
    }

    void textBoxOf()
    {
        // An empty template gives these defaults. Templates without a matching text element get
        // them as well, and so does each field that the element leaves out.
        const TextBox defaults = SlideBuilder::textBoxOf({});
        QCOMPARE(defaults.w, 1600.0);
        QCOMPARE(defaults.h, 600.0);
        QCOMPARE(defaults.font, QStringLiteral("Montserrat"));
        QCOMPARE(defaults.peso, 700);
        QCOMPARE(defaults.max, 72.0);
        QCOMPARE(defaults.min, 44.0);
        QCOMPARE(defaults.interlinea, 1.15);

        // The reference line is a text element too, but only the one showing {testo} counts.
        const QVariantMap reference{{"tipo", "testo"}, {"contenuto", "{riferimento}"}, {"w", 300}};
        // The placeholder may have other text around it. Numbers may be stored as whole or decimal
        // values: the weight 400.0 is read as the integer 400. As min is not given, it stays at
        // 44.
        const QVariantMap main{{"tipo", "testo"}, {"contenuto", "« {testo} »"},
                               {"w", 1200},       {"h", 500.5},
                               {"font", "Inter"}, {"peso", 400.0},
                               {"max", 60},       {"x", 10}};
        // This element would match as well, but the width expected below is 1200 and not 99, so
        // the search has to stop at the first match.
        const QVariantMap later{{"tipo", "testo"}, {"contenuto", "{testo}"}, {"w", 99}};
        const QVariantMap templ{{"elementi", QVariantList{reference, main, later}}};
        const TextBox box = SlideBuilder::textBoxOf(templ);
        QCOMPARE(box.w, 1200.0);
        QCOMPARE(box.h, 500.5);
        QCOMPARE(box.font, QStringLiteral("Inter"));
        QCOMPARE(box.peso, 400);
        QCOMPARE(box.max, 60.0);
        QCOMPARE(box.min, 44.0);
        QCOMPARE(box.interlinea, 1.15);

        // The placeholder is matched with regard to case: {TESTO} does not count, so the width 5
        // is ignored and the default 1600 returned.
        const QVariantMap upper{{"tipo", "testo"}, {"contenuto", "{TESTO}"}, {"w", 5}};
        QCOMPARE(SlideBuilder::textBoxOf({{"elementi", QVariantList{upper}}}).w, 1600.0);
    }

    void bibleReference_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("references");

        // The box is far wider than the text. At a small largest size the three verses share
        // one slide; when nothing fits at the largest size, every verse stands alone.
        QTest::newRow("one slide")
            << 10.0 << QStringList{"16-18"} << QStringList{"Giovanni 3:16-18 · Prova"};
        QTest::newRow("one verse a slide")
            << 1000.0 << QStringList{"16", "17", "18"}
            << QStringList{"Giovanni 3:16 · Prova", "Giovanni 3:17 · Prova",
                           "Giovanni 3:18 · Prova"};
    }

    void bibleReference()
    {
        QFETCH(double, largest);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, references);
        // Saving under the same id replaces the empty "bibbia" template that init made. The text
        // size may range from 10 to the row's largest value.
        m_library.saveTemplate(
            QStringLiteral("bibbia"),
            textTemplate({{"w", 100000}, {"h", 500}, {"max", largest}, {"min", 10}}));
        EventElement block;
        block.uid = QStringLiteral("bb");
        block.tipo = QStringLiteral("bibbia");
        block.riferimento = QStringLiteral("Gv 3,16-18");
        const BuiltItem item = SlideBuilder::build(block, m_library, m_bible);
        QCOMPARE(item.templ, QStringLiteral("bibbia"));
        // The title writes chapter and verse with a comma, the slide references with a colon.
        QCOMPARE(item.titolo, QStringLiteral("Giovanni 3,16-18"));
        QCOMPARE(item.sottotitolo, QStringLiteral("Prova · %1 slide").arg(labels.size()));
        QStringList gotLabels;
        QStringList gotReferences;
        for (qsizetype i = 0; i < item.slides.size(); ++i) {
            const BuiltSlide &s = item.slides.at(i);
            gotLabels << s.etichetta;
            gotReferences << s.riferimento;
            // Bible slides are numbered by position, so the key changes its meaning if the passage
            // splits differently: bb/b1 is verse 17 only while each verse has its own slide.
            QCOMPARE(s.key, QStringLiteral("bb/b%1").arg(i));
            QCOMPARE(s.slideId, QString::number(i));
            QCOMPARE(s.gruppo, QStringLiteral("Giovanni 3,16-18"));
            QCOMPARE(s.testo, s.passageText);
        }
        QCOMPARE(gotLabels, labels);
        QCOMPARE(gotReferences, references);
        // Verse numbers are put into the text as superscript digits.
        QVERIFY(item.slides.first().testo.startsWith(QStringLiteral("¹⁶ Perché Iddio")));
    }

    void bibleSlideEditReplacesTextOnly()
    {
        // The largest size of 1000 cannot fit a box 500 high, so every verse gets a slide of its
        // own. That fixes the indexes used for the edits: 0 is verse 16, 1 is verse 17 and 2 is
        // verse 18.
        m_library.saveTemplate(
            QStringLiteral("bibbia"),
            textTemplate({{"w", 100000}, {"h", 500}, {"max", 1000}, {"min", 10}}));
        EventElement block;
        block.uid = QStringLiteral("bb");
        block.tipo = QStringLiteral("bibbia");
        block.riferimento = QStringLiteral("Gv 3,16-18");
        const QVariantMap edit{{"testo", "Testo mio"}, {"maiuscolo", true}};
        // Edits are stored by slide index. The text in an edit replaces only what is shown;
        // passageText keeps the original verse, and the whole edit is handed on as the slide's
        // style.
        block.stili.insert(1, edit);
        block.stili.insert(2, {{"testo", ""}});
        const BuiltItem item = SlideBuilder::build(block, m_library, m_bible);
        QCOMPARE(item.slides.size(), 3);
        QCOMPARE(item.slides.at(1).testo, QStringLiteral("Testo mio"));
        QVERIFY(item.slides.at(1).passageText.startsWith(QStringLiteral("¹⁷ Infatti")));
        QCOMPARE(item.slides.at(1).stile, edit);
        // An empty edit is no edit.
        QCOMPARE(item.slides.at(2).testo, item.slides.at(2).passageText);
        QVERIFY(item.slides.at(0).stile.isEmpty());
    }

    // A reference that cannot be resolved keeps its typed form as the title, and the error from
    // the lookup becomes the item's warning.
    void bibleReferenceNotFound()
    {
        EventElement block;
        block.uid = QStringLiteral("bb");
        block.tipo = QStringLiteral("bibbia");
        block.riferimento = QStringLiteral("Xyz 3");
        const BuiltItem item = SlideBuilder::build(block, m_library, m_bible);
        QCOMPARE(item.titolo, QStringLiteral("Xyz 3"));
        QCOMPARE(item.avvisi, QStringList{"Non conosco il libro \"Xyz\""});
        QVERIFY(item.slides.isEmpty());
    }

    // The slide reference joins the chapter found in the title to the verses actually on the
    // slide, so "Salmi 23" becomes "Salmi 23:16-18". A title without a chapter is used as it is,
    // and the version follows only if there is one.
    void pastedPassage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("reference");

        QTest::newRow("chapter from title") << "1 Corinzi 3,16-18"
                                            << "NR"
                                            << "1 Corinzi 3:16-18 · NR";
        QTest::newRow("whole chapter") << "Salmi 23"
                                       << ""
                                       << "Salmi 23:16-18";
        QTest::newRow("no chapter") << "Passo incollato"
                                    << "NR"
                                    << "Passo incollato · NR";
        QTest::newRow("no chapter, no version") << "Passo incollato"
                                                << ""
                                                << "Passo incollato";
    }

    void pastedPassage()
    {
        QFETCH(QString, title);
        QFETCH(QString, version);
        QFETCH(QString, reference);
        // Pasted passages prefer "bibbia", so removing it forces the fallback. What remains is
        // "canto" and "vesk", and here the first id is taken, not "vesk".
        QVERIFY(m_library.removeTemplate(QStringLiteral("bibbia")));
        EventElement block;
        block.uid = QStringLiteral("pp");
        block.tipo = QStringLiteral("passo");
        block.titolo = title;
        block.versione = version;
        // The verses come from the block itself, so the passage needs no lookup in the loaded
        // Bible.
        block.versetti = {{16, QStringLiteral("Uno.")},
                          {17, QStringLiteral("Due.")},
                          {18, QStringLiteral("Tre.")}};
        const BuiltItem item = SlideBuilder::build(block, m_library, m_bible);
        // Without "bibbia" the first template is used; it has no text box, so the defaults fit
        // the three short verses on one slide.
        QCOMPARE(item.templ, QStringLiteral("canto"));
        QCOMPARE(item.titolo, title);
        QCOMPARE(item.slides.size(), 1);
        const BuiltSlide &s = item.slides.first();
        QCOMPARE(s.key, QStringLiteral("pp/b0"));
        QCOMPARE(s.testo, QStringLiteral("¹⁶ Uno. ¹⁷ Due. ¹⁸ Tre."));
        QCOMPARE(s.riferimento, reference);
        QCOMPARE(s.etichetta, QStringLiteral("16-18"));
        QCOMPARE(item.sottotitolo, QStringLiteral("%1 · 1 slide").arg(version));
        QVERIFY(item.avvisi.isEmpty());
    }
};

QTEST_MAIN(TestSlideBuilder)
#include "tst_slidebuilder.moc"
