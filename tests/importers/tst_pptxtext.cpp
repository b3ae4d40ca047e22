/*
 * Checks how the text of a shape is styled, laid out and painted. Small XML pieces are built by
 * helpers and passed to layoutText, and the resulting QTextDocument is inspected block by block
 * and fragment by fragment; a few slots paint on a page instead and measure the ink. The slots
 * start with one run's properties, go on to the inheritance of level styles, bullets, spacing and
 * body properties, and end with damaged input. The context is shared state: it carries the colour
 * map and default text style in and collects missing fonts, so slots replace it where leftovers
 * would matter. Sizes are in pixels, two to the point.
 */
#include "common/pptxslide.h"

#include <QPainter>
#include <QTest>
#include <QTextBlock>

using namespace TestSlide;

namespace {

constexpr double s = defaultScale;
constexpr double pointPx = 12700 * s; // 2 px per point at the default scale

// The text body laid out, as drawText would place it.
Pptx::TextLayout laid(Pptx::Ctx &ctx, const QByteArray &element, const Pptx::Ph &ph = {},
                      const Pptx::Layers &layers = {}, const QRectF &rect = {100, 100, 400, 300},
                      const Pptx::TextOpts &opts = {})
{
    const Xml xml(element);
    Pptx::TextLayout layout = Pptx::layoutText(ctx, xml.root(), ph, layers, rect, opts);
    if (!layout.doc)
        qFatal("no text body laid out");
    return layout;
}

// A shape whose text body has these body properties, list style and paragraphs.
QByteArray textShape(const QByteArray &paragraphs, const QByteArray &bodyPr = "<a:bodyPr/>",
                     const QByteArray &lstStyle = {}, const QByteArray &rest = {})
{
    return shape({}, "<p:txBody>" + bodyPr + lstStyle + paragraphs + "</p:txBody>" + rest);
}

// A run whose "a:rPr" has these attributes and children; none without either.
QByteArray run(const QByteArray &text, const QByteArray &attributes = {},
               const QByteArray &children = {})
{
    QByteArray rPr;
    if (!children.isEmpty())
        rPr = "<a:rPr " + attributes + ">" + children + "</a:rPr>";
    else if (!attributes.isEmpty())
        rPr = "<a:rPr " + attributes + "/>";
    return "<a:r>" + rPr + "<a:t>" + text + "</a:t></a:r>";
}

// Walks from the first block without a bounds check, so n must be below the document's block
// count.
QTextBlock blockAt(const Pptx::TextLayout &layout, int n)
{
    QTextBlock b = layout.doc->begin();
    while (n-- > 0)
        b = b.next();
    return b;
}

// The character format of the block's first fragment.
QTextCharFormat firstChars(const Pptx::TextLayout &layout, int block = 0)
{
    const QTextBlock b = blockAt(layout, block);
    // An empty paragraph has no fragment to ask, so its block format answers. Where a paragraph
    // has a bullet, the first fragment is the bullet and not the run.
    return b.begin() == b.end() ? b.charFormat() : b.begin().fragment().charFormat();
}

// A master whose text styles hold these level elements, and its layout with placeholder shapes.
Pptx::Part master(const QByteArray &titleStyle, const QByteArray &bodyStyle,
                  const QByteArray &otherStyle, const QByteArray &shapes = {})
{
    return layer(shapes,
                 "<p:txStyles><p:titleStyle>" + titleStyle + "</p:titleStyle><p:bodyStyle>"
                     + bodyStyle + "</p:bodyStyle><p:otherStyle>" + otherStyle
                     + "</p:otherStyle></p:txStyles>",
                 "p:sldMaster");
}

QByteArray phShape(const QByteArray &ph, const QByteArray &txBody)
{
    return shape({}, "<p:txBody>" + txBody + "</p:txBody>", ph);
}

} // namespace

// Qt Test runs the private slots in order of declaration. Each slot builds its own context, so
// they do not depend on one another beyond the font check in initTestCase.
class TstPptxText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The theme's minor font resolves to this family, so without it the text would be set in a
        // substitute and runs would count it as missing. A failure in initTestCase keeps the other
        // slots from running.
        QVERIFY2(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")),
                 "DejaVu Sans is installed by scripts/install-deps.sh");
    }

    void characterProperties_data()
    {
        QTest::addColumn<QByteArray>("rPr");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("spacing");

        // Start: bold, 18 pt, family "Start".
        const QString start = QStringLiteral("Start");
        // The row changes nothing, so it shows the start values, among them 18 pt, which comes
        // from RunStyle itself and is not set by the test.
        QTest::newRow("nothing") << QByteArray("<a:rPr/>") << 18.0 << true << false << false
                                 << start << 0.0;
        QTest::newRow("sz") << QByteArray("<a:rPr sz=\"2400\"/>") << 24.0 << true << false << false
                            << start << 0.0;
        // An unparsable size becomes 0 and does not keep the inherited 18. charFormat later raises
        // such a size to one pixel.
        QTest::newRow("sz not a number")
            << QByteArray("<a:rPr sz=\"big\"/>") << 0.0 << true << false << false << start << 0.0;
        QTest::newRow("b true") << QByteArray("<a:rPr b=\"true\" i=\"1\"/>") << 18.0 << true << true
                                << false << start << 0.0;
        // A present attribute with an unknown value means false. It switches off the bold that the
        // style started with, where an absent attribute would have kept it.
        QTest::newRow("b on") << QByteArray("<a:rPr b=\"on\" i=\"on\"/>") << 18.0 << false << false
                              << false << start << 0.0;
        QTest::newRow("b 0") << QByteArray("<a:rPr b=\"0\"/>") << 18.0 << false << false << false
                             << start << 0.0;
        QTest::newRow("u dbl") << QByteArray("<a:rPr u=\"dbl\"/>") << 18.0 << true << false << true
                               << start << 0.0;
        QTest::newRow("u none") << QByteArray("<a:rPr u=\"none\"/>") << 18.0 << true << false
                                << false << start << 0.0;
        // Spacing, like size, is given in hundredths of a point, so -100 is -1 pt.
        QTest::newRow("spc") << QByteArray("<a:rPr spc=\"-100\"/>") << 18.0 << true << false
                             << false << start << -1.0;
        // A typeface starting with "+mn" or "+mj" refers to the theme's minor or major font. The
        // row after this one shows that the "ea" suffix also ends at the major font, and "named"
        // that other names pass through unresolved.
        QTest::newRow("minor") << QByteArray("<a:rPr><a:latin typeface=\"+mn-lt\"/></a:rPr>")
                               << 18.0 << true << false << false << QStringLiteral("DejaVu Sans")
                               << 0.0;
        QTest::newRow("major ea") << QByteArray("<a:rPr><a:latin typeface=\"+mj-ea\"/></a:rPr>")
                                  << 18.0 << true << false << false
                                  << QStringLiteral("DejaVu Serif") << 0.0;
        QTest::newRow("named") << QByteArray("<a:rPr><a:latin typeface=\"Gill Sans\"/></a:rPr>")
                               << 18.0 << true << false << false << QStringLiteral("Gill Sans")
                               << 0.0;
        // An empty typeface is treated as absent, so the inherited family survives.
        QTest::newRow("empty typeface") << QByteArray("<a:rPr><a:latin typeface=\"\"/></a:rPr>")
                                        << 18.0 << true << false << false << start << 0.0;
    }

    void characterProperties()
    {
        QFETCH(QByteArray, rPr);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(QString, family);
        QFETCH(double, spacing);

        Pptx::RunStyle style;
        style.bold = true;
        style.family = QStringLiteral("Start");
        style.color = Qt::green;
        const Xml xml(rPr);
        Pptx::mergeRPr(context(), xml.root(), style);
        QCOMPARE(style.size, size);
        QCOMPARE(style.bold, bold);
        QCOMPARE(style.italic, italic);
        QCOMPARE(style.underline, underline);
        QCOMPARE(style.family, family);
        QCOMPARE(style.spacing, spacing);
        QCOMPARE(style.color, QColor(Qt::green));

        // Merging a null element must change nothing, since runs and levels often lack "a:rPr" or
        // "a:defRPr".
        Pptx::mergeRPr(context(), QDomElement(), style);
        QCOMPARE(style.size, size);
        const Xml filled(
            "<a:rPr><a:solidFill><a:schemeClr val=\"accent1\"/></a:solidFill></a:rPr>");
        // The scheme colour is resolved through the context's theme at merge time, so the style
        // ends up holding a plain colour.
        Pptx::mergeRPr(context(), filled.root(), style);
        QCOMPARE(style.color, QColor(0x4F, 0x81, 0xBD));
    }

    void characterFormat_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("fontScale");
        QTest::addColumn<int>("pixels");

        // The pixel size is size x scale x 2, rounded: 24 pt gives 48, and 1.25 pt gives 2.5 and
        // so 3.
        QTest::newRow("24 pt") << 24.0 << 1.0 << 48;
        QTest::newRow("24 pt at half") << 24.0 << 0.5 << 24;
        QTest::newRow("half rounds up") << 1.25 << 1.0 << 3;
        // The result is held between 1 and 8000. The lower bound matters because QFont rejects a
        // pixel size of 0 or less; the upper one keeps huge products out of the conversion to int.
        QTest::newRow("zero") << 0.0 << 1.0 << 1;
        QTest::newRow("negative") << -1.25 << 1.0 << 1;
        QTest::newRow("largest") << 9999999.99 << 1.0 << 8000;
        QTest::newRow("huge scale") << 24.0 << 1e300 << 8000;
    }

    void characterFormat()
    {
        QFETCH(double, size);
        QFETCH(double, fontScale);
        QFETCH(int, pixels);

        Pptx::Ctx ctx = context();
        Pptx::RunStyle style;
        style.size = size;
        style.color = Qt::red;
        const QTextCharFormat format = Pptx::charFormat(ctx, style, fontScale);
        QCOMPARE(format.font().pixelSize(), pixels);
        // The style's family was left alone, so the fallback name is used, and the check on
        // missingFonts shows that a fallback is not reported as missing.
        QCOMPARE(format.font().family(), QStringLiteral("Helvetica"));
        QCOMPARE(format.foreground().color(), QColor(Qt::red));
        QCOMPARE(format.foreground().style(), Qt::SolidPattern);
        QVERIFY(ctx.missingFonts.isEmpty());
    }

    void characterLooks()
    {
        Pptx::Ctx ctx = context();
        Pptx::RunStyle style;
        style.bold = style.italic = style.underline = true;
        style.spacing = -1;
        style.family = QStringLiteral("DejaVu Sans");
        QTextCharFormat format = Pptx::charFormat(ctx, style, 0.5);
        QCOMPARE(format.font().weight(), QFont::Bold);
        QVERIFY(format.font().italic());
        QVERIFY(format.font().underline());
        QCOMPARE(format.font().letterSpacingType(), QFont::AbsoluteSpacing);
        // Letter spacing shrinks with the text: -1 pt x 2 px x 0.5 is -1 px.
        QVERIFY(qAbs(format.font().letterSpacing() + pointPx * 0.5) < 1e-6);
        QCOMPARE(format.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans"));
        // A fresh style shows that the flags are written as false and not left over from the
        // format made before.
        style = Pptx::RunStyle();
        format = Pptx::charFormat(ctx, style, 1);
        QCOMPARE(format.font().weight(), QFont::Normal);
        QVERIFY(!format.font().italic());
        QCOMPARE(format.font().letterSpacing(), 0.0);
        QVERIFY(ctx.missingFonts.isEmpty());

        // A typeface that is not installed is recorded once, however many runs use it.
        ctx = context();
        const QByteArray missing = "<a:latin typeface=\"Brevano Missing Face\"/>";
        // Three runs in two paragraphs use the face, one of them bold. The set ends up with one
        // name, so neither weight nor repetition adds an entry.
        laid(ctx, textShape("<a:p>" + run("a", "b=\"1\"", missing) + "</a:p>" + "<a:p>"
                            + run("b", {}, missing) + run("c", {}, missing) + "</a:p>"));
        QCOMPARE(ctx.missingFonts, QSet<QString>{QStringLiteral("Brevano Missing Face")});
    }

    void levelStyles()
    {
        // Each source sets something different at each level, so a size or alignment read later
        // points to the style it came from: 10 and 20 pt from the body style, 50 from the title
        // style, 12 from the layout, 30 from the default text style.
        const QByteArray bodyLevels = "<a:lvl1pPr><a:defRPr sz=\"1000\"/></a:lvl1pPr>"
                                      "<a:lvl2pPr algn=\"ctr\"><a:defRPr sz=\"2000\"/></a:lvl2pPr>";
        const QByteArray otherLevels = "<a:lvl2pPr algn=\"r\"><a:defRPr b=\"1\"/></a:lvl2pPr>";
        const Pptx::Part m
            = master("<a:lvl2pPr><a:defRPr sz=\"5000\"/></a:lvl2pPr>", bodyLevels, otherLevels);
        const Pptx::Part layout = layer(
            phShape("<p:ph type=\"body\" idx=\"1\"/>",
                    "<a:bodyPr/><a:lstStyle><a:lvl1pPr><a:defRPr sz=\"1200\" i=\"1\"/></a:lvl1pPr>"
                    "</a:lstStyle><a:p/>"));
        const Pptx::Ph body = placeholder("body", "1");
        Pptx::Ctx ctx = context();
        const Xml defaults("<p:defaultTextStyle><a:lvl1pPr algn=\"just\"/>"
                           "<a:lvl2pPr><a:defRPr sz=\"3000\"/></a:lvl2pPr></p:defaultTextStyle>");
        ctx.defaultTextStyle = defaults.root();

        // "lvl" counts from 0, so 1 selects "a:lvl2pPr". The second paragraph's "1.5" is cut down
        // to 1; rounded to 2 it would find no style and come out at 18 pt.
        const QByteArray paragraphs = "<a:p><a:pPr lvl=\"1\"/>" + run("two")
                                      + "</a:p>"
                                        "<a:p><a:pPr lvl=\"1.5\"/>"
                                      + run("two")
                                      + "</a:p>"
                                        "<a:p>"
                                      + run("one")
                                      + "</a:p>"
                                        "<a:p><a:pPr lvl=\"1\" algn=\"l\"/>"
                                      + run("own") + "</a:p>";
        Pptx::TextLayout t = laid(ctx, phShape("<p:ph idx=\"1\"/>", "<a:bodyPr/>" + paragraphs),
                                  body, {&layout, &m});
        // Level 2 from the master's body style; the layout's list style has only level 1.
        QCOMPARE(firstChars(t, 0).font().pixelSize(), 40);
        QCOMPARE(blockAt(t, 0).blockFormat().alignment(), Qt::AlignHCenter);
        // The cut-down level gives the master's 20 pt, or 40 px, just as the first paragraph does.
        QCOMPARE(firstChars(t, 1).font().pixelSize(), 40);
        // The layout's 12 pt at level 1 replaces the master's 10, so layers nearer to the slide
        // are merged later.
        QCOMPARE(firstChars(t, 2).font().pixelSize(), 24);
        QVERIFY(firstChars(t, 2).font().italic());
        // A placeholder never takes the presentation's default text style.
        QCOMPARE(blockAt(t, 2).blockFormat().alignment(), Qt::AlignLeft);
        // The paragraph's own alignment beats the centring that its level has in the master.
        QCOMPARE(blockAt(t, 3).blockFormat().alignment(), Qt::AlignLeft);

        // The body's own list style comes first.
        t = laid(ctx,
                 phShape("<p:ph idx=\"1\"/>",
                         "<a:bodyPr/><a:lstStyle><a:lvl2pPr><a:defRPr sz=\"800\"/></a:lvl2pPr>"
                         "</a:lstStyle>"
                             + paragraphs),
                 body, {&layout, &m});
        QCOMPARE(firstChars(t, 0).font().pixelSize(), 16);

        // A text box: the default text style, then the master's other style; no body style.
        t = laid(ctx, textShape(paragraphs), {}, {&layout, &m});
        // The size comes from the default text style and the bold from the master's other style.
        // Both are merged, each adding what it sets.
        QCOMPARE(firstChars(t, 0).font().pixelSize(), 60);
        QCOMPARE(firstChars(t, 0).font().weight(), QFont::Bold);
        QCOMPARE(blockAt(t, 0).blockFormat().alignment(), Qt::AlignRight);
        // Neither source gives a size for level 1, so the built-in 18 pt remains, which is 36 px.
        QCOMPARE(firstChars(t, 2).font().pixelSize(), 36);
        QCOMPARE(blockAt(t, 2).blockFormat().alignment(), Qt::AlignJustify);

        // The title family takes the title style and the major font.
        t = laid(ctx, phShape("<p:ph type=\"title\"/>", "<a:bodyPr/>" + paragraphs),
                 placeholder("title"), {&layout, &m});
        QCOMPARE(firstChars(t, 0).font().pixelSize(), 100);
        QCOMPARE(firstChars(t, 0).fontFamilies().toStringList().value(0),
                 QStringLiteral("DejaVu Serif"));
        // Level 1 has no entry in the title style, yet the family is still the major font. It
        // therefore comes from the placeholder type and not from a level.
        QCOMPARE(firstChars(t, 2).fontFamilies().toStringList().value(0),
                 QStringLiteral("DejaVu Serif"));
    }

    void runs()
    {
        Pptx::Ctx ctx = context();
        const Xml defaults("<p:defaultTextStyle><a:lvl1pPr><a:defRPr sz=\"2000\" b=\"1\"/>"
                           "</a:lvl1pPr></p:defaultTextStyle>");
        ctx.defaultTextStyle = defaults.root();
        const Pptx::TextLayout t = laid(
            ctx, textShape("<a:p>" + run("plain") + "<a:br><a:rPr sz=\"4000\"/></a:br>"
                           + run("small", "sz=\"1000\" b=\"0\"")
                           + "<a:fld type=\"slidenum\"><a:t>7</a:t></a:fld><a:unknown/></a:p>"
                           + "<a:p><a:endParaRPr sz=\"3000\"/></a:p>"));
        // A break becomes U+2028, which starts a new line inside the same block, so the paragraph
        // count stays at two. A field shows its stored text, and an unknown element leaves no
        // trace.
        QCOMPARE(blockAt(t, 0).text(), QStringLiteral("plain\u2028small7"));
        QCOMPARE(t.doc->blockCount(), 2);
        // Qt joins neighbouring text of equal format into one fragment. Each piece here differs in
        // size from the one before it, so the iterator yields the four pieces separately.
        QTextBlock::iterator it = blockAt(t, 0).begin();
        QCOMPARE(it.fragment().text(), QStringLiteral("plain"));
        QCOMPARE(it.fragment().charFormat().font().pixelSize(), 40);
        QCOMPARE(it.fragment().charFormat().font().weight(), QFont::Bold);
        ++it;
        QCOMPARE(it.fragment().text(), QStringLiteral("\u2028"));
        // The break carries its own properties, 40 pt or 80 px, which set the height of its line.
        QCOMPARE(it.fragment().charFormat().font().pixelSize(), 80);
        ++it;
        QCOMPARE(it.fragment().text(), QStringLiteral("small"));
        QCOMPARE(it.fragment().charFormat().font().pixelSize(), 20);
        QCOMPARE(it.fragment().charFormat().font().weight(), QFont::Normal);
        ++it;
        QCOMPARE(it.fragment().text(), QStringLiteral("7"));
        // The field has no properties of its own and returns to the paragraph's 20 pt, so nothing
        // leaks over from the smaller run before it.
        QCOMPARE(it.fragment().charFormat().font().pixelSize(), 40);
        // An empty paragraph has the size of its end mark.
        QCOMPARE(blockAt(t, 1).charFormat().font().pixelSize(), 60);
    }

    void bullets_data()
    {
        // Three places can define a bullet, from near to far: the paragraph ("pPr"), the body's
        // own list style ("ownLevel") and the default text style ("defaultLevel"). The nearest one
        // that says anything decides.
        QTest::addColumn<QByteArray>("ownLevel");
        QTest::addColumn<QByteArray>("defaultLevel");
        QTest::addColumn<QByteArray>("pPr");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");

        const QByteArray q = "<a:buChar char=\"q\"/>";
        const QByteArray none = "<a:buNone/>";
        const QByteArray hi = run("hi");
        // The bullet is inserted into the text itself, followed by two spaces.
        QTest::newRow("letter") << QByteArray() << q << QByteArray() << hi
                                << QStringLiteral("q  hi");
        // Characters that stand for a bullet shape in a symbol font would show as odd letters in a
        // text font. They come out as U+2022, and so does an empty or absent "char".
        QTest::newRow("section sign")
            << QByteArray() << QByteArray() << QByteArray("<a:buChar char=\"§\"/>") << hi
            << QStringLiteral("\u2022  hi");
        QTest::newRow("slashed o")
            << QByteArray() << QByteArray() << QByteArray("<a:buChar char=\"Ø\"/>") << hi
            << QStringLiteral("\u2022  hi");
        QTest::newRow("symbol font")
            << QByteArray() << QByteArray() << QByteArray("<a:buChar char=\"\xef\x82\xa7\"/>") << hi
            << QStringLiteral("\u2022  hi");
        QTest::newRow("empty char")
            << QByteArray() << QByteArray() << QByteArray("<a:buChar char=\"\"/>") << hi
            << QStringLiteral("\u2022  hi");
        QTest::newRow("no char") << QByteArray() << QByteArray() << QByteArray("<a:buChar/>") << hi
                                 << QStringLiteral("\u2022  hi");
        QTest::newRow("own none") << QByteArray() << q << none << hi << QStringLiteral("hi");
        // "a:buNone" counts as an answer and ends the search, so the character further out is not
        // reached.
        QTest::newRow("inherited none beats inherited char")
            << none << q << QByteArray() << hi << QStringLiteral("hi");
        QTest::newRow("own char beats inherited none")
            << none << QByteArray() << QByteArray("<a:buChar char=\"-\"/>") << hi
            << QStringLiteral("-  hi");
        // A paragraph without visible text gets no bullet. Breaks alone do not count as text, nor
        // does the empty run in the next row.
        QTest::newRow("breaks only")
            << QByteArray() << q << QByteArray() << QByteArray("<a:br/><a:br/>")
            << QStringLiteral("\u2028\u2028");
        QTest::newRow("empty run") << QByteArray() << q << QByteArray() << run("") << QString();
    }

    void bullets()
    {
        QFETCH(QByteArray, ownLevel);
        QFETCH(QByteArray, defaultLevel);
        QFETCH(QByteArray, pPr);
        QFETCH(QByteArray, content);
        QFETCH(QString, text);

        Pptx::Ctx ctx = context();
        const Xml defaults("<p:defaultTextStyle><a:lvl1pPr>" + defaultLevel
                           + "</a:lvl1pPr></p:defaultTextStyle>");
        ctx.defaultTextStyle = defaults.root();
        // The end mark is 30 pt in every row. It should show up in the size of a paragraph that
        // has no run, which is checked below for the row with breaks.
        const Pptx::TextLayout t = laid(
            ctx, textShape("<a:p><a:pPr>" + pPr + "</a:pPr>" + content
                               + "<a:endParaRPr sz=\"3000\"/></a:p>",
                           "<a:bodyPr/>",
                           "<a:lstStyle><a:lvl1pPr>" + ownLevel + "</a:lvl1pPr></a:lstStyle>"));
        QCOMPARE(blockAt(t, 0).text(), text);
        // Without a run the line takes its end mark's size.
        if (content.startsWith("<a:br"))
            QCOMPARE(blockAt(t, 0).charFormat().font().pixelSize(), 60);
    }

    void bulletColour()
    {
        Pptx::Ctx ctx = context();
        const Pptx::TextLayout t = laid(
            ctx,
            textShape("<a:p><a:pPr><a:buClr><a:srgbClr val=\"00FF00\"/></a:buClr>"
                      "<a:buChar char=\"-\"/></a:pPr>"
                          + run("x", "sz=\"2000\"") + "</a:p>",
                      "<a:bodyPr/>",
                      "<a:lstStyle><a:lvl1pPr><a:defRPr sz=\"1000\"/></a:lvl1pPr></a:lstStyle>"));
        // The first fragment is the bullet. It stays apart from the run because the two differ in
        // colour and size.
        const QTextCharFormat bullet = firstChars(t);
        QCOMPARE(bullet.foreground().color(), QColor(Qt::green));
        // The level gives 10 pt, or 20 px; the run's 20 pt would have made 40.
        QCOMPARE(bullet.font().pixelSize(), 20); // the base style, not the run's
        QCOMPARE(blockAt(t, 0).begin().fragment().text(), QStringLiteral("-  "));
    }

    void blockFormats()
    {
        Pptx::Ctx ctx = context();
        const QByteArray p = "<a:p><a:pPr marL=\"457200\" indent=\"-228600\" algn=\"r\">"
                             "<a:spcBef><a:spcPts val=\"1200\"/></a:spcBef></a:pPr>"
                             + run("x") + "</a:p>";
        const QByteArray pct = "<a:p><a:pPr><a:lnSpc><a:spcPct val=\"150000\"/></a:lnSpc>"
                               "<a:spcBef><a:spcPct val=\"50000\"/></a:spcBef></a:pPr>"
                               + run("x") + "</a:p>";
        const QByteArray fixed = "<a:p><a:pPr><a:lnSpc><a:spcPts val=\"2400\"/></a:lnSpc></a:pPr>"
                                 + run("x") + "</a:p>";

        // The same paragraph comes twice because space before is dropped for the first block:
        // block 0 has a top margin of 0 and block 1 the full 12 pt, or 24 px.
        Pptx::TextLayout t = laid(ctx, textShape(p + p + pct + fixed));
        QTextBlockFormat first = blockAt(t, 0).blockFormat();
        QCOMPARE(first.alignment(), Qt::AlignRight);
        // 457200 EMU at 6350 to the pixel is 72. The negative indent of 36 pulls the first line
        // back to the left, as a hanging bullet needs.
        QVERIFY(qAbs(first.leftMargin() - 72) < 1e-9);
        QVERIFY(qAbs(first.textIndent() + 36) < 1e-9);
        QCOMPARE(first.topMargin(), 0.0);
        QVERIFY(qAbs(blockAt(t, 1).blockFormat().topMargin() - 12 * pointPx) < 1e-9);
        // Space before given as a percentage is not applied. This block is not the first, so the
        // zero cannot come from the rule for first blocks.
        QCOMPARE(blockAt(t, 2).blockFormat().topMargin(), 0.0);
        QCOMPARE(blockAt(t, 2).blockFormat().lineHeightType(),
                 int(QTextBlockFormat::ProportionalHeight));
        // "a:spcPct" counts in 1000ths of a percent, so 150000 becomes 150, the unit Qt expects
        // for a proportional height.
        QVERIFY(qAbs(blockAt(t, 2).blockFormat().lineHeight() - 150) < 1e-9);
        QCOMPARE(blockAt(t, 0).blockFormat().lineHeight(), 100.0);
        QCOMPARE(blockAt(t, 3).blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
        // Spacing in points becomes a fixed height: 2400 hundredths are 24 pt, or 48 px.
        QVERIFY(qAbs(blockAt(t, 3).blockFormat().lineHeight() - 24 * pointPx) < 1e-9);

        // Shrink-on-overflow scales points but not margins, and reduces proportional spacing.
        t = laid(ctx, textShape(p + p + pct + fixed, "<a:bodyPr><a:normAutofit fontScale=\"50000\" "
                                                     "lnSpcReduction=\"10000\"/></a:bodyPr>"));
        QVERIFY(qAbs(blockAt(t, 0).blockFormat().leftMargin() - 72) < 1e-9);
        QVERIFY(qAbs(blockAt(t, 1).blockFormat().topMargin() - 6 * pointPx) < 1e-9);
        // The reduction multiplies: 150 x (1 - 0.1) is 135, where a plain subtraction would give
        // 140.
        QVERIFY(qAbs(blockAt(t, 2).blockFormat().lineHeight() - 135) < 1e-9);
        // A fixed height follows the font scale, 24 pt x 0.5, and not the line spacing reduction.
        QVERIFY(qAbs(blockAt(t, 3).blockFormat().lineHeight() - 12 * pointPx) < 1e-9);
    }

    void bodyProperties()
    {
        Pptx::Ctx ctx = context();
        const QRectF rect(100, 100, 400, 300);
        const QByteArray text = "<a:p>" + run("x") + "</a:p>";
        const Pptx::Ph title = placeholder("title");
        const Pptx::Ph body = placeholder("body", "1");

        // A text box without body properties: 0.1 inch left and right, 0.05 inch top.
        Pptx::TextLayout t = laid(ctx, shape({}, "<p:txBody>" + text + "</p:txBody>"));
        // The default insets are 14.4 px at the left and 7.2 px at the top. The right one equals
        // the left, so the text width is 400 - 28.8 = 371.2.
        QCOMPARE(t.pos, QPointF(100 + 91440 * s, 100 + 45720 * s));
        QCOMPARE(t.doc->textWidth(), 400 - 2 * 91440 * s);
        // Qt gives a new document a margin of its own. It has to be 0, or the text would sit
        // inside the insets by that much again.
        QCOMPARE(t.doc->documentMargin(), 0.0);
        QVERIFY(!t.doc->isUndoRedoEnabled());
        // A table cell's "a:txBody" draws the same.
        const Pptx::TextLayout cell = laid(ctx, "<a:tc><a:txBody>" + text + "</a:txBody></a:tc>");
        QCOMPARE(cell.pos, t.pos);
        QCOMPARE(cell.doc->toPlainText(), QStringLiteral("x"));
        // No text body: nothing.
        const Xml empty(shape({}));
        QVERIFY(!Pptx::layoutText(ctx, empty.root(), {}, {}, rect).doc);

        t = laid(ctx, textShape(text, "<a:bodyPr lIns=\"abc\" tIns=\"127000\"/>"));
        // A malformed inset counts as 0 and does not bring back the default 14.4 px, whereas tIns
        // is read as usual: 127000 EMU is 20 px.
        QCOMPARE(t.pos, QPointF(100, 100 + 20));

        // Each attribute from the first element that has it.
        const Pptx::Part m
            = master({}, {}, {},
                     phShape("<p:ph type=\"title\"/>", "<a:bodyPr anchor=\"t\" tIns=\"0\"/><a:p/>")
                         + phShape("<p:ph type=\"body\" idx=\"1\"/>",
                                   "<a:bodyPr><a:normAutofit fontScale=\"50000\"/>"
                                   "</a:bodyPr><a:p/>"));
        const Pptx::Part layout
            = layer(phShape("<p:ph type=\"title\"/>", "<a:bodyPr lIns=\"0\"/><a:p/>")
                    + phShape("<p:ph type=\"body\" idx=\"1\"/>",
                              "<a:bodyPr><a:normAutofit/></a:bodyPr><a:p/>"));
        const QByteArray sized = "<a:p>" + run("x", "sz=\"2400\"") + "</a:p>";
        t = laid(ctx, phShape("<p:ph type=\"title\"/>", "<a:bodyPr/>" + sized), title,
                 {&layout, &m});
        // The left inset comes from the layout, and the top inset and anchor from the master,
        // since the slide's "a:bodyPr" is empty. Without the inherited anchor a title would be
        // centred and its y would not be 100.
        QCOMPARE(t.pos, QPointF(100, 100));
        // The layout's empty shrink element stops the search: the master's scale is not used.
        t = laid(ctx, phShape("<p:ph idx=\"1\"/>", "<a:bodyPr/>" + sized), body, {&layout, &m});
        // An unscaled 24 pt is 48 px. With the layer left out in the next case, the master's 50%
        // applies and halves it.
        QCOMPARE(firstChars(t).font().pixelSize(), 48);
        t = laid(ctx, phShape("<p:ph idx=\"1\"/>", "<a:bodyPr/>" + sized), body, {nullptr, &m});
        QCOMPARE(firstChars(t).font().pixelSize(), 24);

        // Given insets replace the body's.
        Pptx::TextOpts opts;
        opts.hasInsets = true;
        opts.lIns = 127000;
        opts.tIns = 254000;
        t = laid(ctx, textShape(text, "<a:bodyPr lIns=\"0\" tIns=\"0\"/>"), {}, {}, rect, opts);
        QCOMPARE(t.pos, QPointF(120, 140));
        // Just the left inset of 20 px is taken off. Insets left unset in the options count as 0
        // and are not filled in from the defaults.
        QCOMPARE(t.doc->textWidth(), 380.0);

        // "wrap" "none" sets no text width.
        t = laid(ctx, textShape(text, "<a:bodyPr wrap=\"none\"/>"));
        // A negative width is how QTextDocument says that no width is set, so lines break where
        // the text itself breaks them.
        QVERIFY(t.doc->textWidth() < 0);
        // A frame narrower than its insets still lays out.
        t = laid(ctx, textShape(text), {}, {}, QRectF(0, 0, 10, 10));
        // The insets need 28.8 px of a 10 px frame. The width is held at 1, because a negative
        // result would be read as "no wrapping".
        QCOMPARE(t.doc->textWidth(), 1.0);

        const Pptx::TextLayout scaled
            = laid(ctx, textShape(sized, "<a:bodyPr><a:normAutofit fontScale=\"62500\" "
                                         "lnSpcReduction=\"20000\"/></a:bodyPr>"));
        // 24 pt x 0.625 is 15 pt, or 30 px, and the normal line height of 100% is reduced by a
        // fifth to 80.
        QCOMPARE(firstChars(scaled).font().pixelSize(), 30);
        QVERIFY(qAbs(blockAt(scaled, 0).blockFormat().lineHeight() - 80) < 1e-9);
    }

    void anchors_data()
    {
        QTest::addColumn<QByteArray>("bodyPr");
        QTest::addColumn<QByteArray>("ph");
        QTest::addColumn<QString>("optAnchor");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("where");

        const QByteArray none = "<a:bodyPr tIns=\"0\" bIns=\"0\"/>";
        // Without an anchor in the XML the placeholder type decides: a centre title is centred,
        // while a body or a plain text box starts at the top.
        QTest::newRow("title centres") << none << QByteArray("<p:ph type=\"ctrTitle\"/>")
                                       << QString() << 1 << QStringLiteral("ctr");
        QTest::newRow("body at top")
            << none << QByteArray("<p:ph type=\"body\"/>") << QString() << 1 << QStringLiteral("t");
        QTest::newRow("text box at top")
            << none << QByteArray() << QString() << 1 << QStringLiteral("t");
        // Twenty lines of 80 px text cannot fit into 400 px. The overflow rows pin down that the
        // text keeps its anchor and runs out of the frame at the top, or at both ends when
        // centred.
        QTest::newRow("bottom overflow")
            << QByteArray("<a:bodyPr anchor=\"b\" tIns=\"0\" bIns=\"0\"/>") << QByteArray()
            << QString() << 20 << QStringLiteral("b");
        QTest::newRow("centre overflow")
            << QByteArray("<a:bodyPr anchor=\"ctr\" tIns=\"0\" bIns=\"0\"/>") << QByteArray()
            << QString() << 20 << QStringLiteral("ctr");
        QTest::newRow("option beats body")
            << QByteArray("<a:bodyPr anchor=\"b\" tIns=\"0\" bIns=\"0\"/>") << QByteArray()
            << QStringLiteral("ctr") << 1 << QStringLiteral("ctr");
        // An anchor value other than the ones handled falls back to the top.
        QTest::newRow("just keeps top")
            << QByteArray("<a:bodyPr anchor=\"just\" tIns=\"0\" bIns=\"0\"/>") << QByteArray()
            << QString() << 1 << QStringLiteral("t");
    }

    void anchors()
    {
        QFETCH(QByteArray, bodyPr);
        QFETCH(QByteArray, ph);
        QFETCH(QString, optAnchor);
        QFETCH(int, lines);
        QFETCH(QString, where);

        Pptx::Ctx ctx = context();
        QByteArray paragraphs;
        for (int i = 0; i < lines; ++i)
            paragraphs += "<a:p>" + run("Line", "sz=\"4000\"") + "</a:p>";
        // The placeholder goes into the XML and, as a parsed value, into p. layoutText takes the
        // parsed one, so the two have to agree for a row to make sense.
        const QByteArray sp = shape({}, "<p:txBody>" + bodyPr + paragraphs + "</p:txBody>", ph);
        Pptx::Ph p;
        if (!ph.isEmpty())
            p = placeholder(ph.contains("Title") ? "ctrTitle" : "body");
        Pptx::TextOpts opts;
        opts.anchor = optAnchor;
        const QRectF rect(100, 200, 600, 400);
        const Pptx::TextLayout t = laid(ctx, sp, p, {}, rect, opts);
        // The vertical insets are 0 in each row, so the text height alone fixes the position: 200
        // at the top, 600 - h at the bottom and halfway between for centred text, with negative
        // slack when h exceeds 400.
        const double h = t.doc->size().height();
        const double expected = where == QLatin1String("t")     ? 200
                                : where == QLatin1String("ctr") ? 200 + (400 - h) / 2
                                                                : 600 - h;
        QVERIFY2(qAbs(t.pos.y() - expected) < 1e-6,
                 qPrintable(QStringLiteral("y %1, expected %2").arg(t.pos.y()).arg(expected)));
        if (lines > 1)
            QVERIFY(h > 400); // the case overflows as meant

        // The pixels sit where the layout says.
        QImage image = page();
        QPainter painter(&image);
        const Xml xml(sp);
        // Painting uses the same arguments as the layout above, so the ink can be held against t.
        Pptx::drawText(painter, ctx, xml.root(), p, {}, rect, opts);
        painter.end();
        const QRect ink = inkBox(image);
        QVERIFY(!ink.isEmpty());
        // Overflowing text may begin above the page or end below it, so the bounds are cut to the
        // page's rows 0 to 1079. One pixel of slack covers smoothed edges.
        QVERIFY2(ink.top() >= std::max(0.0, t.pos.y()) - 1
                     && ink.bottom() <= std::min(1079.0, t.pos.y() + h) + 1,
                 qPrintable(QStringLiteral("ink %1..%2").arg(ink.top()).arg(ink.bottom())));
    }

    void colours()
    {
        Pptx::Ctx ctx = context();
        const QByteArray text = "<a:p>" + run("x") + "</a:p>";
        // The theme's text colour through the map.
        Pptx::TextLayout t = laid(ctx, textShape(text));
        QCOMPARE(firstChars(t).foreground().color(), QColor(0x10, 0x20, 0x30));
        // The layout reports the base text colour as well as using it in its character formats, so
        // both are compared.
        QCOMPARE(t.color, QColor(0x10, 0x20, 0x30));
        ctx.clrMap.insert(QStringLiteral("tx1"), QStringLiteral("accent1"));
        t = laid(ctx, textShape(text));
        QCOMPARE(firstChars(t).foreground().color(), QColor(0x4F, 0x81, 0xBD));
        // A name that the theme does not know ends in black, which keeps the text readable on a
        // white page.
        ctx.clrMap.insert(QStringLiteral("tx1"), QStringLiteral("nothing"));
        t = laid(ctx, textShape(text));
        QCOMPARE(firstChars(t).foreground().color(), QColor(Qt::black));

        // Then the font reference, then the caller's colour.
        ctx = context();
        const QByteArray fontRef = "<p:style><a:fontRef idx=\"minor\"><a:srgbClr val=\"00FF00\"/>"
                                   "</a:fontRef></p:style>";
        t = laid(ctx, textShape(text, "<a:bodyPr/>", {}, fontRef));
        QCOMPARE(firstChars(t).foreground().color(), QColor(Qt::green));
        Pptx::TextOpts opts;
        opts.color = Qt::red;
        opts.bold = true;
        t = laid(
            ctx,
            textShape(text + "<a:p>"
                          + run("own", {}, "<a:solidFill><a:srgbClr val=\"0000FF\"/></a:solidFill>")
                          + "</a:p>",
                      "<a:bodyPr/>", {}, fontRef),
            {}, {}, {0, 0, 400, 300}, opts);
        // The caller's red beats the font reference's green, and the run's own blue beats the
        // caller. With the level style below, the order from weak to strong is theme, font
        // reference, caller, level style, run.
        QCOMPARE(firstChars(t, 0).foreground().color(), QColor(Qt::red));
        QCOMPARE(firstChars(t, 0).font().weight(), QFont::Bold);
        QCOMPARE(firstChars(t, 1).foreground().color(), QColor(Qt::blue));
        // A level style's colour beats the caller's.
        const Xml defaults("<p:defaultTextStyle><a:lvl1pPr><a:defRPr><a:solidFill><a:srgbClr "
                           "val=\"FFFF00\"/></a:solidFill></a:defRPr></a:lvl1pPr>"
                           "</p:defaultTextStyle>");
        ctx.defaultTextStyle = defaults.root();
        // The options still ask for red, but the level's yellow wins because level styles are
        // merged after the caller's colour has been set.
        t = laid(ctx, textShape(text), {}, {}, {0, 0, 400, 300}, opts);
        QCOMPARE(firstChars(t).foreground().color(), QColor(Qt::yellow));
    }

    void painting()
    {
        Pptx::Ctx ctx = context();
        const QByteArray longLine
            = "<a:p>" + run("Mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm", "sz=\"4000\"") + "</a:p>";
        const QRectF rect(100, 100, 400, 300);
        bool painterKept = true;
        const auto paint = [&](const QByteArray &bodyPr) {
            QImage image = page();
            QPainter painter(&image);
            // The odd half-pixel shift and 0.99 opacity are markers. A drawText that reset the
            // painter to its defaults instead of restoring it would lose them, while an untouched
            // painter could hide that.
            painter.translate(0.5, 0);
            painter.setOpacity(0.99);
            const QTransform before = painter.transform();
            const Xml xml(textShape(longLine, bodyPr));
            Pptx::drawText(painter, ctx, xml.root(), {}, {}, rect);
            // The flag gathers the result of both calls and is checked at the end, since this
            // lambda returns an image and cannot use the test macros.
            painterKept = painterKept && painter.transform() == before
                          && qAbs(painter.opacity() - 0.99) < 1e-9;
            return image;
        };
        // Wrapped, the line breaks inside the frame; unwrapped it runs past its right edge.
        QRect ink = inkBox(paint("<a:bodyPr/>"));
        QVERIFY2(ink.right() <= 500 && ink.bottom() > 200,
                 qPrintable(QStringLiteral("%1..%2").arg(ink.right()).arg(ink.bottom())));
        ink = inkBox(paint("<a:bodyPr wrap=\"none\"/>"));
        QVERIFY2(ink.right() > 600 && ink.bottom() < 200,
                 qPrintable(QStringLiteral("%1..%2").arg(ink.right()).arg(ink.bottom())));
        // The overlong line still begins at the left inset, 114.4 px, plus a little side bearing.
        // It is not shifted or centred to share out the overflow.
        QVERIFY2(ink.left() >= 100 + 14 && ink.left() <= 100 + 30,
                 qPrintable(QString::number(ink.left())));
        QVERIFY(painterKept);
    }

    void shapeText()
    {
        // Text turns with its shape: upside down, the top-anchored line lies at the bottom.
        Pptx::Ctx ctx = context();
        const QByteArray body
            = "<p:txBody><a:bodyPr/><a:p>" + run("Top", "sz=\"4000\"") + "</a:p></p:txBody>";
        // The frame is 960 x 480 px at the origin, and the turn is 10800000 / 60000 = 180 degrees.
        // Upright ink ends above row 120 and begins left of 40; turned, it mirrors about the
        // centre to below row 350 and beyond column 900.
        for (const bool turned : {false, true}) {
            QImage image = page();
            QPainter painter(&image);
            const Xml xml(
                shape(xfrm(0, 0, 6096000, 3048000, turned ? " rot=\"10800000\"" : ""), body));
            Pptx::drawShape(painter, ctx, Pptx::Part(), xml.root(), Pptx::Map(), {});
            painter.end();
            const QRect ink = inkBox(image);
            QVERIFY(!ink.isEmpty());
            if (turned)
                QVERIFY2(ink.top() > 350 && ink.right() > 900,
                         qPrintable(QString::number(ink.top())));
            else
                QVERIFY2(ink.bottom() < 120 && ink.left() < 40,
                         qPrintable(QString::number(ink.bottom())));
        }
    }

    void damagedNumbers()
    {
        // Integer-bound values from a damaged file are clamped, never undefined.
        Pptx::Ctx ctx = context();
        // The levels lie at the edge of int and just past its lower end, and the insets, scales
        // and spacing near the largest double. Products of these overflow to infinity, so clamping
        // has to come before any conversion to an integer.
        const QByteArray body
            = "<p:txBody><a:bodyPr lIns=\"1e308\" tIns=\"-1e308\"><a:normAutofit "
              "fontScale=\"1e308\" lnSpcReduction=\"-1e308\"/></a:bodyPr><a:lstStyle>"
              "<a:lvl9pPr><a:defRPr sz=\"800\"/></a:lvl9pPr></a:lstStyle>"
              "<a:p><a:pPr lvl=\"2147483647\" marL=\"1e308\"/>"
              + run("x", "sz=\"999999999\" spc=\"1e308\"") + "</a:p>"
              + "<a:p><a:pPr lvl=\"-2147483649\"/>" + run("y") + "</a:p>"
              + "<a:p><a:pPr lvl=\"2147483647\"/>" + run("z", "") + "</a:p></p:txBody>";
        QImage image = page();
        QPainter painter(&image);
        const Xml xml(shape(xfrm(0, 0, 6096000, 3048000), body));
        // The page is not examined: this pass goes through the painting code with the same
        // numbers, and getting to the end is the result.
        Pptx::drawShape(painter, ctx, Pptx::Part(), xml.root(), Pptx::Map(), {});
        painter.end();
        const Pptx::TextLayout t = laid(ctx, shape({}, body));
        // The size and the scale are both far out of range, and the product ends at the upper
        // bound of 8000 px.
        QCOMPARE(firstChars(t, 0).font().pixelSize(), 8000);
        QCOMPARE(firstChars(t, 2).font().pixelSize(), 8000); // level 9, clamped
        // A shape element has no level children, so the lookup gives a null element even for an
        // extreme level.
        QCOMPARE(Pptx::lvlOf(xml.root(), 2147483647).isNull(), true);
        const Xml levels("<a:lstStyle><a:lvl1pPr/><a:lvl9pPr/></a:lstStyle>");
        // The argument counts from 0 and is held to 0 to 8 before the tag name is formed, so 99
        // finds the ninth level and -3 the first.
        QCOMPARE(Pptx::lvlOf(levels.root(), 99).tagName(), QStringLiteral("a:lvl9pPr"));
        QCOMPARE(Pptx::lvlOf(levels.root(), -3).tagName(), QStringLiteral("a:lvl1pPr"));
    }
};

// Supplies main() with the application object, which the font database needs before any slot runs.
QTEST_MAIN(TstPptxText)
#include "tst_pptxtext.moc"
