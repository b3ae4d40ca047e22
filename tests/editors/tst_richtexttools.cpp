// The rich-text tools on the document of a real rich-text TextEdit: formats set over ranges,
// the format read back for the controls, and the stored markup and plain text.

#include "editors/richtexttools.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

// Fifteen characters: "Grazia" fills [0, 6), the space sits at 6 and "infinita" fills [7, 15). The
// ranges in the rows below are counted from this, so changing the text shifts their meaning.
const QString kGrazia = QStringLiteral("Grazia infinita");
// The style attribute expected for the map from allFour(), with the properties in the order
// family, weight, italic, colour. The two must be changed together, because the rows compare whole
// strings.
const QString kAll
    = QStringLiteral("font-family:'Courier';font-weight:900;font-style:italic;color:#ff0000");

// One formatting step of a row: apply `fmt` over [start, end), or clear it when `clear` is set.
struct Step
{
    // Positions are document positions, where the break between two blocks takes one place too.
    // After "Prima riga" (0 to 9) the break is 10 and the next paragraph starts at 11.
    int start;
    int end;
    // A key that is missing leaves its property as it was, while a key with an empty or zero value
    // removes the property; applySetsOnlyNamedProperties() holds both rules.
    QVariantMap fmt;
    // Comes last with a default so that formatting rows can stop after three values. When it is
    // set, run() does not read `fmt`.
    bool clear = false;
};
using Steps = QList<Step>;

QVariantMap allFour()
{
    return {{"font", "Courier"}, {"peso", 900}, {"corsivo", true}, {"colore", "#ff0000"}};
}

} // namespace

// Lets the step list travel through a test table as a column type. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace that holds the
// types.
Q_DECLARE_METATYPE(Steps)

class TestRichTextTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, and init() and cleanup() around each data
    // row, so the compiled component is shared while fields and their documents last for one row.
    void initTestCase();
    void init();
    void cleanup();

    void markupGrammar_data();
    void markupGrammar();
    void applySetsOnlyNamedProperties_data();
    void applySetsOnlyNamedProperties();
    void clearRemovesFourPropertiesInsideRange();
    void italicOffIsNoFormat();
    void formatAtReadsFirstCharacter_data();
    void formatAtReadsFirstCharacter();
    void plainText_data();
    void plainText();
    void fromPlainEscapes_data();
    void fromPlainEscapes();
    void nullDocumentDoesNothing();
    void markupSurvivesTheReader_data();
    void markupSurvivesTheReader();
    void formattedTextSurvivesTheReader();

private:
    // A rich-text TextEdit, as the editors make their fields.
    QQuickItem *makeField();
    // The field is known here only as a QQuickItem, so its document is fetched by property name.
    // The document belongs to the field and must not be used after cleanup() has deleted it.
    QQuickTextDocument *fieldDocument(QQuickItem *field)
    {
        return field->property("textDocument").value<QQuickTextDocument *>();
    }
    // A fresh field holding `text` (markup or escaped text), and its document.
    QQuickTextDocument *load(const QString &text)
    {
        QQuickItem *field = makeField();
        // The field is in rich-text mode, so the string is parsed as HTML. Plain text with a "<"
        // or "&" has to go through fromPlain() first.
        field->setProperty("text", text);
        return fieldDocument(field);
    }
    // Paragraphs as the operator makes them with Enter: one block each.
    QQuickTextDocument *loadBlocks(const QStringList &blocks)
    {
        // An empty document already has one block, which takes the first paragraph. New blocks are
        // therefore inserted only from the second entry on, and an empty list leaves the document
        // empty.
        QQuickTextDocument *doc = load(QString());
        QTextCursor cursor(doc->textDocument());
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            if (i > 0)
                cursor.insertBlock();
            // Inserted as plain text, not parsed: "due <tre>" keeps its angle brackets, unlike
            // text given to load().
            cursor.insertText(blocks.at(i));
        }
        return doc;
    }
    // Steps run in list order on the same document, so a later one works on what the earlier ones
    // left, as when an operator formats a passage twice.
    void run(QQuickTextDocument *doc, const Steps &steps)
    {
        for (const Step &step : steps) {
            if (step.clear)
                m_tools.clear(doc, step.start, step.end);
            else
                m_tools.apply(doc, step.start, step.end, step.fmt);
        }
    }

    RichTextTools m_tools;
    // Declared before the component that uses it, since members are destroyed in reverse order and
    // the component must go first.
    QQmlEngine m_engine;
    std::unique_ptr<QQmlComponent> m_component;
    QList<QQuickItem *> m_fields;
};

void TestRichTextTools::initTestCase()
{
    // Compiled from a string with an empty URL, then waited for with the event loop running. A QML
    // error shows up as a component that is not ready, and its own error text becomes the failure
    // message.
    m_component = std::make_unique<QQmlComponent>(&m_engine);
    m_component->setData("import QtQuick\nTextEdit { textFormat: TextEdit.RichText }\n", QUrl());
    QTRY_VERIFY2(!m_component->isLoading(), "the field loads");
    QVERIFY2(m_component->isReady(), qPrintable(m_component->errorString()));
}

// The pattern matches every message, so a warning from Qt itself, such as a cursor position out of
// range, also fails the row. It is set here because it holds for one test function at a time.
void TestRichTextTools::init()
{
    // No operation may warn, whatever it is given.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestRichTextTools::cleanup()
{
    // The fields have no parent, so nothing else frees them. The list must be emptied as well, or
    // the next cleanup would delete the same pointers again.
    qDeleteAll(m_fields);
    m_fields.clear();
}

QQuickItem *TestRichTextTools::makeField()
{
    auto *field = qobject_cast<QQuickItem *>(m_component->create());
    Q_ASSERT(field);
    m_fields << field;
    return field;
}

void TestRichTextTools::markupGrammar_data()
{
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("markup");

    QTest::newRow("weight on the first word")
        << QStringList{kGrazia} << Steps{{0, 6, {{"peso", 900}}}}
        << QStringLiteral(R"(<span style="font-weight:900">Grazia</span> infinita)");
    QTest::newRow("four properties in fixed order")
        << QStringList{kGrazia} << Steps{{0, 6, allFour()}}
        << QStringLiteral("<span style=\"%1\">Grazia</span> infinita").arg(kAll);
    // The first paragraph takes 10 places, the break one and "Seconda " eight, so "parola" is [19,
    // 25). The break between blocks is stored as a br element, not as paragraph elements.
    QTest::newRow("second paragraph formatted")
        << QStringList{"Prima riga", "Seconda parola"} << Steps{{19, 25, {{"peso", 700}}}}
        << QStringLiteral(R"(Prima riga<br>Seconda <span style="font-weight:700">parola</span>)");
    QTest::newRow("colour in lower case")
        << QStringList{kGrazia} << Steps{{7, 15, {{"colore", "#E79A2D"}}}}
        << QStringLiteral(R"(Grazia <span style="color:#e79a2d">infinita</span>)");
    // Position 4 is the ampersand: a, <, b and a space come before it. Escaping has to happen
    // inside the span as well as around it, while the apostrophe and the no-break space stay as
    // they are.
    QTest::newRow("escaped inside and outside a span")
        << QStringList{QStringLiteral("a<b & \"c\" l'x\u00a0y")} << Steps{{4, 5, {{"peso", 700}}}}
        << QStringLiteral("a&lt;b <span style=\"font-weight:700\">&amp;</span> &quot;c&quot; "
                          "l'x\u00a0y");
    // The ranges touch at 1 but differ in format, so the markup closes one span before it opens
    // the next, and "c" stays bare.
    QTest::newRow("adjacent spans stay apart")
        << QStringList{"abc"} << Steps{{0, 1, {{"peso", 700}}}, {1, 2, {{"corsivo", true}}}}
        << QStringLiteral(R"(<span style="font-weight:700">a</span>)"
                          R"(<span style="font-style:italic">b</span>c)");
    // Text without formats gives empty markup rather than the escaped text, so an empty string
    // means there is nothing beyond the plain text. The next rows hold this for long text, several
    // paragraphs and characters that would need escaping.
    QTest::newRow("nothing formatted") << QStringList{kGrazia} << Steps{} << QString();
    QTest::newRow("nothing formatted, long")
        << QStringList{QString(10000, QLatin1Char('x'))} << Steps{} << QString();
    QTest::newRow("nothing formatted, several paragraphs")
        << QStringList{"uno", "due <tre>"} << Steps{} << QString();
    QTest::newRow("empty document") << QStringList{} << Steps{} << QString();
    // The second step clears [0, 15), more than was formatted, and the markup must go back to
    // empty instead of keeping bare escaped text.
    QTest::newRow("formats removed again")
        << QStringList{kGrazia} << Steps{{0, 6, allFour()}, {0, 15, {}, true}} << QString();
}

void TestRichTextTools::markupGrammar()
{
    QFETCH(QStringList, blocks);
    QFETCH(Steps, steps);
    QFETCH(QString, markup);

    QQuickTextDocument *doc = loadBlocks(blocks);
    run(doc, steps);
    QCOMPARE(m_tools.markup(doc), markup);
}

void TestRichTextTools::applySetsOnlyNamedProperties_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("markup");

    const QString styled = QStringLiteral("<span style=\"%1\">Grazia</span> infinita");
    // Bold covers [0, 6) and the colour [3, 10), which cuts the text into "Gra" bold, "zia" with
    // both, " inf" coloured and "inita" plain. Setting the colour must not reset the weight where
    // they overlap.
    QTest::newRow("colour over a half-bold range keeps the bold")
        << Steps{{0, 6, {{"peso", 700}}}, {3, 10, {{"colore", "#00ff00"}}}}
        << QStringLiteral(R"(<span style="font-weight:700">Gra</span>)"
                          R"(<span style="font-weight:700;color:#00ff00">zia</span>)"
                          R"(<span style="color:#00ff00"> inf</span>inita)");
    QTest::newRow("empty font removes the family only")
        << Steps{{0, 6, allFour()}, {0, 6, {{"font", ""}}}}
        << styled.arg("font-weight:900;font-style:italic;color:#ff0000");
    // Zero stands for "no weight": the property disappears from the markup instead of being
    // written as font-weight:0. The next row expects the same of a value that cannot be read as a
    // number.
    QTest::newRow("weight 0 removes the weight only")
        << Steps{{0, 6, allFour()}, {0, 6, {{"peso", 0}}}}
        << styled.arg("font-family:'Courier';font-style:italic;color:#ff0000");
    QTest::newRow("weight that is no number removes the weight")
        << Steps{{0, 6, allFour()}, {0, 6, {{"peso", "pesante"}}}}
        << styled.arg("font-family:'Courier';font-style:italic;color:#ff0000");
    QTest::newRow("italic off removes the italic only")
        << Steps{{0, 6, allFour()}, {0, 6, {{"corsivo", false}}}}
        << styled.arg("font-family:'Courier';font-weight:900;color:#ff0000");
    QTest::newRow("empty colour removes the colour only")
        << Steps{{0, 6, allFour()}, {0, 6, {{"colore", ""}}}}
        << styled.arg("font-family:'Courier';font-weight:900;font-style:italic");
    QTest::newRow("a new family replaces the old one")
        << Steps{{0, 6, {{"font", "Courier"}}}, {0, 6, {{"font", "Inter"}}}}
        << styled.arg("font-family:'Inter'");
    QTest::newRow("other keys are ignored")
        << Steps{{0, 6, {{"dimensione", 40}, {"sottolineato", true}}}} << QString();
    QTest::newRow("empty range") << Steps{{6, 6, {{"peso", 700}}}} << QString();
    // The ends are not swapped, although a text cursor would accept such a selection and cover [2,
    // 6).
    QTest::newRow("reversed range") << Steps{{6, 2, {{"peso", 700}}}} << QString();
    // Both ends are cut to the text, so [-5, 1000) formats the 15 characters without a cursor
    // warning.
    QTest::newRow("range past both ends")
        << Steps{{-5, 1000, {{"peso", 700}}}}
        << QStringLiteral(R"(<span style="font-weight:700">Grazia infinita</span>)");
}

void TestRichTextTools::applySetsOnlyNamedProperties()
{
    QFETCH(Steps, steps);
    QFETCH(QString, markup);

    QQuickTextDocument *doc = load(RichTextTools::fromPlain(kGrazia));
    run(doc, steps);
    QCOMPARE(m_tools.markup(doc), markup);
    // Formatting must leave the characters alone, so the text is compared after each row as well.
    QCOMPARE(m_tools.plain(doc), kGrazia);
}

void TestRichTextTools::clearRemovesFourPropertiesInsideRange()
{
    QQuickTextDocument *doc = load(RichTextTools::fromPlain(kGrazia));
    QTextDocument *document = doc->textDocument();
    m_tools.apply(doc, 0, 15, allFour());
    // An underline the tools do not own, over the whole text.
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    cursor.mergeCharFormat(underline);

    m_tools.clear(doc, 3, 10);

    // Both placeholders are filled by one arg() call, so a percent sign in the style could not be
    // taken for the second one. Clearing [3, 10) leaves "Gra" and "inita" styled around a bare
    // "zia inf"; the underline does not appear in the markup.
    const QString span = QStringLiteral("<span style=\"%1\">%2</span>");
    QCOMPARE(m_tools.markup(doc), span.arg(kAll, "Gra") + "zia inf" + span.arg(kAll, "inita"));
    // A cursor without a selection reports the character before it, so these positions look at
    // characters 1, 4 and 11: one before the cleared part, one inside it and one after it.
    for (int at : {2, 5, 12}) {
        QTextCursor probe(document);
        probe.setPosition(at);
        QVERIFY2(probe.charFormat().fontUnderline(), qPrintable(QString::number(at)));
    }
}

void TestRichTextTools::italicOffIsNoFormat()
{
    // An italic property that is present but off, as another writer may leave it.
    QQuickTextDocument *doc = load(RichTextTools::fromPlain(kGrazia));
    QTextCursor cursor(doc->textDocument());
    cursor.setPosition(0);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    QTextCharFormat upright;
    upright.setFontItalic(false);
    cursor.mergeCharFormat(upright);
    // Makes sure the property is really stored as "off"; without it the checks below would pass on
    // untouched text and show nothing.
    QVERIFY(cursor.charFormat().hasProperty(QTextFormat::FontItalic));

    QCOMPARE(m_tools.markup(doc), QString());
    QCOMPARE(m_tools.formatAt(doc, 0, 6), (QVariantMap{{"corsivo", false}}));
    // Setting another property must not bring the stored "off" into the markup: the span names the
    // weight alone.
    m_tools.apply(doc, 0, 6, {{"peso", 700}});
    QCOMPARE(m_tools.markup(doc),
             QStringLiteral(R"(<span style="font-weight:700">Grazia</span> infinita)"));
}

void TestRichTextTools::formatAtReadsFirstCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QVariantMap>("format");

    // The italic key is reported whether on or off, while family, weight and colour appear only
    // when they are set. That is why unformatted text still gives a map with one entry.
    const QVariantMap plain{{"corsivo", false}};
    const QVariantMap bold{{"peso", 700}, {"corsivo", false}};
    QTest::newRow("plain first character decides")
        << kGrazia << Steps{{1, 15, {{"peso", 700}}}} << 0 << 15 << plain;
    QTest::newRow("bold first character decides")
        << kGrazia << Steps{{0, 1, {{"peso", 700}}}} << 0 << 15 << bold;
    // With start equal to end the range is a caret, and position 6 looks back at the last letter
    // of "Grazia". At 7 it looks at the space, which is plain, and at 0 there is nothing before
    // it, so the first character counts.
    QTest::newRow("caret reads the character before it")
        << kGrazia << Steps{{0, 6, {{"peso", 700}}}} << 6 << 6 << bold;
    QTest::newRow("caret after the formatted part")
        << kGrazia << Steps{{0, 6, {{"peso", 700}}}} << 7 << 7 << plain;
    QTest::newRow("caret at the start reads the first character")
        << kGrazia << Steps{{0, 1, {{"peso", 700}}}} << 0 << 0 << bold;
    QTest::newRow("all four, colour in lower case")
        << kGrazia
        << Steps{{0,
                  6,
                  {{"font", "Courier"}, {"peso", 900}, {"corsivo", true}, {"colore", "#E79A2D"}}}}
        << 2 << 4
        << QVariantMap{{"font", "Courier"}, {"peso", 900}, {"corsivo", true}, {"colore", "#e79a2d"}};
    // An existing but empty document gives the unformatted map, unlike a null document, which
    // gives an empty one in nullDocumentDoesNothing().
    QTest::newRow("empty document") << QString() << Steps{} << 0 << 0 << plain;
    // Positions beyond the 15 characters must still give a format and no cursor warning. The whole
    // text is bold, so the expected map is the same whichever character is read.
    QTest::newRow("range past the end")
        << kGrazia << Steps{{0, 15, {{"peso", 700}}}} << 100 << 200 << bold;
    QTest::newRow("range before the start") << kGrazia << Steps{} << -10 << -3 << plain;
}

void TestRichTextTools::formatAtReadsFirstCharacter()
{
    QFETCH(QString, text);
    QFETCH(Steps, steps);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QVariantMap, format);

    QQuickTextDocument *doc = load(RichTextTools::fromPlain(text));
    run(doc, steps);
    // Taken before the call to show that reading the format leaves the document unchanged.
    const QString before = m_tools.markup(doc);
    QCOMPARE(m_tools.formatAt(doc, start, end), format);
    QCOMPARE(m_tools.markup(doc), before);
}

void TestRichTextTools::plainText_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<QString>("plain");

    QTest::newRow("no-break space becomes a space")
        << QStringLiteral("a\u00a0b") << QStringList{} << QStringLiteral("a b");
    QTest::newRow("markup line breaks become line feeds")
        << QStringLiteral("uno<br>due<br><br>tre") << QStringList{}
        << QStringLiteral("uno\ndue\n\ntre");
    // Three blocks have two breaks between them. The line feed at the end of the expected text is
    // the one before the empty third block, not one added after the last.
    QTest::newRow("paragraphs, no line feed after the last")
        << QString() << QStringList{"uno", "due", ""} << QStringLiteral("uno\ndue\n");
    QTest::newRow("entities read back") << QStringLiteral("a&lt;b &amp; &quot;c&quot;")
                                        << QStringList{} << QStringLiteral("a<b & \"c\"");
    QTest::newRow("empty") << QString() << QStringList{} << QString();
}

void TestRichTextTools::plainText()
{
    QFETCH(QString, loaded);
    QFETCH(QStringList, blocks);
    QFETCH(QString, plain);

    // Rows with paragraphs are typed in as blocks and the others are parsed as markup, because the
    // two routes store line breaks differently yet must read back alike.
    QQuickTextDocument *doc = blocks.isEmpty() ? load(loaded) : loadBlocks(blocks);
    QCOMPARE(m_tools.plain(doc), plain);
}

void TestRichTextTools::fromPlainEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("less-than") << QStringLiteral("a<b") << QStringLiteral("a&lt;b");
    // The input already looks escaped: its "&lt;" must become "&amp;lt;". Replacing "<" before "&"
    // in separate passes would escape the new ampersands a second time.
    QTest::newRow("the four in one pass")
        << QStringLiteral("&lt; \"x\" > &") << QStringLiteral("&amp;lt; &quot;x&quot; &gt; &amp;");
    QTest::newRow("line feed and line separator")
        << QStringLiteral("uno\ndue\u2028tre") << QStringLiteral("uno<br>due<br>tre");
    QTest::newRow("left as they are")
        << QStringLiteral("l'a\u00a0b\rc\u2029d") << QStringLiteral("l'a\u00a0b\rc\u2029d");
    QTest::newRow("empty") << QString() << QString();
}

void TestRichTextTools::fromPlainEscapes()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);

    QCOMPARE(RichTextTools::fromPlain(text), escaped);
    // Text with a carriage return or a paragraph separator is passed on unescaped, so no round
    // trip is expected of it. For the rest the expected text is adjusted first, since plain()
    // gives line feeds and ordinary spaces back.
    if (!text.contains(QChar::ParagraphSeparator) && !text.contains(QLatin1Char('\r'))) {
        // Loaded into a field, the escaped text reads back as the text.
        QCOMPARE(m_tools.plain(load(escaped)),
                 text.replace(QChar::LineSeparator, '\n').replace(QChar::Nbsp, ' '));
    }
}

void TestRichTextTools::nullDocumentDoesNothing()
{
    QCOMPARE(m_tools.markup(nullptr), QString());
    QCOMPARE(m_tools.plain(nullptr), QString());
    // A missing document gives a map with no keys at all, not even italic. The two calls after it
    // return nothing; they pass by not crashing and, through init(), by not warning.
    QCOMPARE(m_tools.formatAt(nullptr, 0, 3), QVariantMap());
    m_tools.apply(nullptr, 0, 3, allFour());
    m_tools.clear(nullptr, 0, 3);
}

void TestRichTextTools::markupSurvivesTheReader_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("plain");

    QTest::newRow("weight") << QStringLiteral(
        R"(<span style="font-weight:900">Grazia</span> infinita)")
                            << kGrazia;
    QTest::newRow("all four")
        << QStringLiteral("<span style=\"%1\">Grazia</span> infinita").arg(kAll) << kGrazia;
    QTest::newRow("line break before a span")
        << QStringLiteral(R"(Prima riga<br>Seconda <span style="color:#00aa00">parola</span>)")
        << QStringLiteral("Prima riga\nSeconda parola");
    // The no-break space comes through the reader unchanged in the markup but turns into an
    // ordinary space in the plain text, so the two expectations differ there.
    QTest::newRow("escapes and a no-break space")
        << QStringLiteral("a&lt;b <span style=\"font-style:italic\">&amp;&quot;x&gt;</span>"
                          "\u00a0l'y")
        << QStringLiteral("a<b &\"x> l'y");
    QTest::newRow("adjacent spans")
        << QStringLiteral(R"(<span style="font-weight:700">a</span>)"
                          R"(<span style="font-weight:700;color:#123456">b</span>c)")
        << QStringLiteral("abc");
    // The quotes around the family keep the two words together when the reader parses the style
    // and must be written again on the way out.
    QTest::newRow("family with a space")
        << QStringLiteral(R"(<span style="font-family:'DejaVu Sans';font-weight:300">x</span>)")
        << QStringLiteral("x");
}

void TestRichTextTools::markupSurvivesTheReader()
{
    QFETCH(QString, markup);
    QFETCH(QString, plain);

    QQuickTextDocument *doc = load(markup);
    QCOMPARE(m_tools.markup(doc), markup);
    QCOMPARE(m_tools.plain(doc), plain);
}

void TestRichTextTools::formattedTextSurvivesTheReader()
{
    // Formats set by the tools over paragraphs, read back by a second field.
    QQuickTextDocument *doc = loadBlocks({"Santo, santo", "santo è il Signore"});
    // "Santo, santo" has 12 characters and the block break is position 12, so the second paragraph
    // starts at 13 and its first word is [13, 18).
    m_tools.apply(doc, 0, 5, allFour());
    m_tools.apply(doc, 13, 18, {{"colore", "#E79A2D"}, {"peso", 600}});
    // Checked for content first, because two empty strings would also compare equal below.
    const QString markup = m_tools.markup(doc);
    QVERIFY(!markup.isEmpty());

    QQuickTextDocument *again = load(markup);
    QCOMPARE(m_tools.markup(again), markup);
    QCOMPARE(m_tools.plain(again), m_tools.plain(doc));
    // The first document has two blocks and the second has a line break from the markup instead.
    // Either takes one position, so [13, 18) is the same word in both.
    QCOMPARE(m_tools.formatAt(again, 13, 18), m_tools.formatAt(doc, 13, 18));
}

// A text field needs fonts and a GUI application object, which this main function creates.
QTEST_MAIN(TestRichTextTools)

#include "tst_richtexttools.moc"
