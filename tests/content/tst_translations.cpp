/*
 * Checks that the texts of the application come out in each supported language, using the catalogs
 * embedded under :/i18n. One test compares the embedded files with the expected set. The
 * data-driven tests load one catalog per row, run the parsers and the slide builder on small
 * inputs, and compare the texts they return. The source texts are Italian, so the last test runs
 * with no catalog loaded and expects the Italian wording back.
 */
#include "content/biblelibrary.h"
#include "content/pastepassage.h"
#include "content/slidebuilder.h"
#include "content/songimport.h"
#include "model/library.h"

#include "common/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <QtTest>

using namespace TestSupport;

namespace {

// Italian is left out because the tests treat it separately. Adding a language here extends only
// the embedding test; the rows of the _data functions are written by hand and need their own
// entry.
const QStringList kLanguages{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("pt"),
                             QStringLiteral("de"), QStringLiteral("fr")};

} // namespace

// Qt Test runs the private slots in order of declaration. A slot whose name ends in _data is not a
// test: it fills the table for the slot of the same name, which then runs once per row.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCatalogIsEmbedded()
    {
        // Italian too: it holds the singular of the "%n" texts.
        QStringList expected{QStringLiteral("quorvella_it.qm")};
        for (const QString &language : kLanguages)
            expected << QStringLiteral("quorvella_%1.qm").arg(language);
        // The whole directory is listed, so a stray extra file fails the comparison just as a
        // missing catalog does.
        QStringList found = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files);
        found.sort();
        // QCOMPARE on lists compares position by position, and the expected list starts as it, en,
        // es, pt, de, fr. Sorting both sides gives de, en, es, fr, it, pt and leaves only the
        // content to matter.
        expected.sort();
        QCOMPARE(found, expected);

        for (const QString &language : kLanguages) {
            QTranslator translator;
            QVERIFY2(translator.load(catalogPath(language)), qPrintable(language));
            QVERIFY(!translator.isEmpty());
            // This language is read from inside the catalog, so a file with the right name but
            // built for another language is caught.
            QCOMPARE(translator.language(), language);
        }
    }

    void translatesCoreTexts_data()
    {
        // The order of the columns must match the order of the values streamed into each row, and
        // QFETCH finds them by these names.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("noText");
        QTest::addColumn<QString>("noVerses");
        QTest::addColumn<QString>("pastedTitle");
        QTest::addColumn<QString>("implicitGroup");
        QTest::addColumn<QString>("chorus");

        QTest::newRow("en") << "en"
                            << "There's no text on the clipboard"
                            << "I can't find verses in the pasted text"
                            << "Pasted passage"
                            << "Text"
                            << "Chorus 2";
        QTest::newRow("es") << "es"
                            << "No hay texto en el portapapeles"
                            << "No encuentro versículos en el texto pegado"
                            << "Pasaje pegado"
                            << "Texto"
                            << "Coro 2";
        QTest::newRow("pt") << "pt"
                            << "Não há texto na área de transferência"
                            << "Não encontro versículos no texto colado"
                            << "Passagem colada"
                            << "Texto"
                            << "Refrão 2";
        QTest::newRow("de") << "de"
                            << "In der Zwischenablage ist kein Text"
                            << "Im eingefügten Text sind keine Verse zu finden"
                            << "Eingefügte Bibelstelle"
                            << "Text"
                            << "Refrain 2";
        QTest::newRow("fr") << "fr"
                            << "Le presse-papiers ne contient pas de texte"
                            << "Aucun verset trouvé dans le texte collé"
                            << "Passage collé"
                            << "Texte"
                            << "Refrain 2";
    }

    void translatesCoreTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, noText);
        QFETCH(QString, noVerses);
        QFETCH(QString, pastedTitle);
        QFETCH(QString, implicitGroup);
        QFETCH(QString, chorus);

        InstalledTranslator translator;
        QVERIFY(translator.load(catalogPath(language)));

        EventElement element;
        QString error;
        // Input made only of whitespace is refused with the same message as an empty clipboard.
        QVERIFY(
            !PastePassage::parse(QStringLiteral(" \n\t "), QStringLiteral("NR"), &element, &error));
        QCOMPARE(error, noText);

        // Emptied so that the next comparison sees only what the second call writes.
        error.clear();
        // A reference with no verse text after it is refused too, but with a different message.
        QVERIFY(!PastePassage::parse(QStringLiteral("Gv 3:16 NR"), QStringLiteral("NR"), &element,
                                     &error));
        QCOMPARE(error, noVerses);

        // The text has a verse number but no book or chapter, so the translated generic title is
        // expected.
        QVERIFY(PastePassage::parse(QStringLiteral("16 Perché Dio ha tanto amato il mondo"),
                                    QStringLiteral("NR"), &element));
        QCOMPARE(element.titolo, pastedTitle);

        // The line before the first bracketed label forms a group of its own, which makes two
        // groups. Only its name is translated; the abbreviation stays T in every language. The
        // size check comes first because QCOMPARE leaves the function on failure, before at() can
        // go out of range.
        const Song song = SongImport::parse(QStringLiteral("riga uno\n\n[Ritornello]\nrit uno"));
        QCOMPARE(song.groups.size(), 2);
        QCOMPARE(song.groups.at(0).name, implicitGroup);
        QCOMPARE(song.groups.at(0).abbreviation, QStringLiteral("T"));
        // Labels typed by the operator stay as typed.
        QCOMPARE(song.groups.at(1).name, QStringLiteral("Ritornello"));

        // Here the label is generated from the code c2, so it is translated and keeps its number:
        // "Chorus 2" in English, "Refrain 2" in German. The abbreviation remains R2 throughout.
        // With no groups, value(0) gives a default group and the comparison fails without an
        // out-of-range access.
        const Song imported = SongImport::parseOpenLyrics(
            "<song><lyrics><verse name=\"c2\"><lines>a</lines></verse></lyrics></song>");
        QCOMPARE(imported.groups.value(0).name, chorus);
        QCOMPARE(imported.groups.value(0).abbreviation, QStringLiteral("R2"));
    }

    void translatesOtherContexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<QString>("blockTitle");
        QTest::addColumn<QString>("blockSubtitle");

        QTest::newRow("en") << "en"
                            << "Add to rundown"
                            << "Block"
                            << "2 images · 1 video · 2 texts";
        QTest::newRow("es") << "es"
                            << "Añadir a la escaleta"
                            << "Bloque"
                            << "2 imágenes · 1 vídeo · 2 textos";
        QTest::newRow("pt") << "pt"
                            << "Adicionar ao roteiro"
                            << "Bloco"
                            << "2 imagens · 1 vídeo · 2 textos";
        QTest::newRow("de") << "de"
                            << "Zum Ablauf hinzufügen"
                            << "Block"
                            << "2 Bilder · 1 Video · 2 Texte";
        QTest::newRow("fr") << "fr"
                            << "Ajouter au déroulé"
                            << "Bloc"
                            << "2 images · 1 vidéo · 2 textes";
    }

    // Undo texts and the builder's titles come from other contexts than the ones above; the
    // subtitle also needs the plural forms of the catalog.
    void translatesOtherContexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, undoText);
        QFETCH(QString, blockTitle);
        QFETCH(QString, blockSubtitle);

        InstalledTranslator translator;
        QVERIFY(translator.load(catalogPath(language)));

        // Context and source text together form the lookup key. If either stops matching the
        // catalog, translate() returns the Italian source and the row fails.
        QCOMPARE(QCoreApplication::translate("ShowDocument", "Aggiungi alla scaletta"), undoText);

        EventElement block;
        block.uid = QStringLiteral("lib");
        block.tipo = QStringLiteral("libero");
        // The five slides yield three counts: two immagine, one video, and two texts, because
        // composizione is counted together with testo. The single video also exercises the
        // singular form beside two plurals.
        for (const char *kind : {"immagine", "immagine", "video", "testo", "composizione"})
            block.slide << FreeSlide{newId(), QString::fromLatin1(kind), {}, {}, {}};
        // Both stay default-constructed, as the expected title and counts depend on the block
        // alone.
        const Library library;
        const BibleLibrary bible;
        const BuiltItem item = SlideBuilder::build(block, library, bible);
        QCOMPARE(item.titolo, blockTitle);
        QCOMPARE(item.sottotitolo, blockSubtitle);
    }

    void italianCountsOneAndMany_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");

        const QString receivers = QStringLiteral("in onda · %n ricevitori");
        QTest::newRow("one receiver") << "PanelRegia" << receivers << 1 << "in onda · 1 ricevitore";
        QTest::newRow("two receivers")
            << "PanelRegia" << receivers << 2 << "in onda · 2 ricevitori";
        // Zero takes the plural form in Italian.
        QTest::newRow("no receivers") << "PanelRegia" << receivers << 0 << "in onda · 0 ricevitori";
        // No arg() call follows the translation, so %1 is expected to remain in the result; only
        // %n is replaced.
        QTest::newRow("one song") << "ExportDialog" << "%1 · %n canzoni" << 1 << "%1 · 1 canzone";
        QTest::newRow("one picture") << "SlideBuilder" << "%n immagini" << 1 << "1 immagine";
        QTest::newRow("one text") << "SlideBuilder" << "%n testi" << 1 << "1 testo";
        // The participle changes along with the noun, from Aggiunti to Aggiunto, so the catalog
        // must hold the whole singular sentence.
        QTest::newRow("one background")
            << "ShowController" << "Aggiunti %n sfondi" << 1 << "Aggiunto 1 sfondo";
    }

    // The source texts are written in the plural; the Italian catalogue gives the singular.
    void italianCountsOneAndMany()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, expected);

        InstalledTranslator translator;
        QVERIFY(translator.load(catalogPath(QStringLiteral("it"))));
        // The count both selects the plural form and replaces %n. Without a catalog entry the
        // source is used as it is, giving "1 ricevitori" for a count of 1, so the singular rows
        // are the ones that prove the catalog is consulted.
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source), nullptr,
                                             count),
                 expected);
    }

    // Nothing is loaded here, so the result relies on no translator from an earlier test still
    // being installed.
    void italianWithoutCatalog()
    {
        QString error;
        EventElement element;
        // A null string is handled like blank text and gives the same refusal, here in the source
        // wording.
        QVERIFY(!PastePassage::parse(QString(), QString(), &element, &error));
        QCOMPARE(error, QStringLiteral("Negli appunti non c'è testo"));
        QCOMPARE(SongImport::parse(QStringLiteral("riga")).groups.value(0).name,
                 QStringLiteral("Testo"));
    }
};

// Creates a QCoreApplication without any GUI, which is enough for translation lookups. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
