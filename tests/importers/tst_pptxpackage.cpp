/*
 * Checks how a .pptx package is read: relationship targets, parts and their relationships, the
 * part cache, the limits on XML, and the theme. The helpers and constants at the top supply XML
 * fragments, which the tests zip into small packages or hand straight to the parser. Parts are
 * then asked for by their full path in the archive, and the parsed document and the resolved
 * relationships are compared with what was written. Refused or absent input is expected to show as
 * a null root element or an empty value. No slot leaves state for another, so they can run in any
 * order.
 */
#include "common/pptxpackage.h"

#include <QTest>

using namespace TestSupport;

namespace {

// The items go in verbatim between the root tags, so the caller must pass well-formed elements.
QByteArray relationships(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           + items + "</Relationships>";
}

// The type is only the last segment of the relationship URI: "image" produces a type ending in
// "/image", the ending relOfType is asked for. A null mode leaves TargetMode out, which marks an
// internal target.
QByteArray rel(const char *id, const char *type, const char *target, const char *mode = nullptr)
{
    QByteArray r
        = QByteArray("<Relationship Id=\"") + id
          + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type
          + "\" Target=\"" + target + "\"";
    if (mode)
        r += QByteArray(" TargetMode=\"") + mode + "\"";
    return r + "/>";
}

// Gives depth opening tags and as many closing ones: nested(2) is <a><a></a></a>. At 7 bytes a
// level even 300 levels take just 2100 bytes, so a refusal can only come from the depth.
QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

const QByteArray slideXml = "<p:sld xmlns:p=\"p\"><p:cSld><p:spTree/></p:cSld></p:sld>";

// Five colours in differing forms: a system colour with lastClr, one without it, two plain hex
// values and one given as scrgbClr. The theme test expects a particular result from each form.
const QByteArray themeXml
    = "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Prova\">"
      "<a:themeElements><a:clrScheme name=\"Prova\">"
      "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
      "<a:lt1><a:sysClr val=\"window\"/></a:lt1>"
      "<a:dk2><a:srgbClr val=\"1F497D\"/></a:dk2>"
      "<a:accent1><a:srgbClr val=\"4F81BD\"/></a:accent1>"
      "<a:accent2><a:scrgbClr r=\"100000\" g=\"0\" b=\"0\"/></a:accent2>"
      "</a:clrScheme>"
      "<a:fontScheme name=\"Prova\"><a:majorFont><a:latin typeface=\"Calibri "
      "Light\"/></a:majorFont>"
      "<a:minorFont><a:latin typeface=\"Calibri\"/><a:ea "
      "typeface=\"\"/></a:minorFont></a:fontScheme>"
      "</a:themeElements></a:theme>";

} // namespace

class TestPptxPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The base is the folder of the part that holds the relationship, without a trailing slash;
    // the target is written as in a .rels file.
    void resolveTargets_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");

        const QString slides = QStringLiteral("ppt/slides");
        // A leading slash starts from the package root, so the base is ignored and the slash
        // itself is dropped.
        QTest::newRow("absolute") << slides << "/ppt/media/a.png"
                                  << "ppt/media/a.png";
        QTest::newRow("parent") << slides << "../media/a.png"
                                << "ppt/media/a.png";
        QTest::newRow("this folder") << slides << "./a.png"
                                     << "ppt/slides/a.png";
        // The first two steps up use up "ppt/slides"; the third has nothing left to remove and is
        // ignored instead of staying in the path.
        QTest::newRow("surplus parents dropped") << slides << "../../../x"
                                                 << "x";
        // An empty base must not put a slash in front of the result, as part names carry none.
        QTest::newRow("from the top") << QString() << "ppt/presentation.xml"
                                      << "ppt/presentation.xml";
    }

    void resolveTargets()
    {
        QFETCH(QString, base);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        QCOMPARE(Pptx::resolve(base, target), expected);
    }

    // Inside the class this slot hides the helper of the same name, hence the :: in front of the
    // helper's calls.
    void relationships()
    {
        // The first slide has an ordinary target, an external one and the same id twice. The
        // second slide has no .rels file at all.
        TestZip::PackageFile p(TestZip::package(
            {{QStringLiteral("ppt/slides/slide1.xml"), slideXml},
             {QStringLiteral("ppt/slides/_rels/slide1.xml.rels"),
              ::relationships(rel("rId1", "slideLayout", "../slideLayouts/slideLayout1.xml")
                              + rel("rId2", "image", "http://example.org/a.png", "External")
                              + rel("rId3", "image", "../media/old.png")
                              + rel("rId3", "image", "../media/new.png"))},
             {QStringLiteral("ppt/slides/slide2.xml"), slideXml},
             {QStringLiteral("ppt/presentation.xml"), "<p:presentation/>"},
             {QStringLiteral("ppt/_rels/presentation.xml.rels"),
              ::relationships(rel("rId7", "slide", "slides/slide2.xml"))}}));

        const Pptx::Part &slide = p.pkg.part(QStringLiteral("ppt/slides/slide1.xml"));
        QCOMPARE(slide.name, QStringLiteral("ppt/slides/slide1.xml"));
        QCOMPARE(slide.doc.documentElement().tagName(), QStringLiteral("p:sld"));
        QCOMPARE(slide.rels.value(QStringLiteral("rId1")),
                 QStringLiteral("ppt/slideLayouts/slideLayout1.xml"));
        // External targets are left out of rels, because they name no part of the package.
        QVERIFY(!slide.rels.contains(QStringLiteral("rId2")));
        QCOMPARE(slide.rels.value(QStringLiteral("rId3")), QStringLiteral("ppt/media/new.png"));
        // Four relationships were written: the external one is dropped and the repeated rId3 keeps
        // only its last target, which leaves two.
        QCOMPARE(slide.rels.size(), 2);

        // relOfType reads the file again, External targets included.
        QCOMPARE(p.pkg.relOfType(slide, QStringLiteral("/image")),
                 QStringLiteral("ppt/slides/http://example.org/a.png"));
        QCOMPARE(p.pkg.relOfType(slide, QStringLiteral("/slideLayout")),
                 QStringLiteral("ppt/slideLayouts/slideLayout1.xml"));
        // The type is matched with regard to case, and no match gives an empty string.
        QCOMPARE(p.pkg.relOfType(slide, QStringLiteral("/SlideLayout")), QString());

        const Pptx::Part &bare = p.pkg.part(QStringLiteral("ppt/slides/slide2.xml"));
        QVERIFY(!bare.doc.documentElement().isNull());
        // A part without a .rels file is no error: its document is read and its map is simply
        // empty.
        QVERIFY(bare.rels.isEmpty());
        QCOMPARE(p.pkg.relOfType(bare, QStringLiteral("/slideLayout")), QString());

        // Targets resolve against the folder of the part, "ppt", not against the "_rels" folder
        // where the relationship file lies.
        QCOMPARE(
            p.pkg.part(QStringLiteral("ppt/presentation.xml")).rels.value(QStringLiteral("rId7")),
            QStringLiteral("ppt/slides/slide2.xml"));
    }

    void partsAreCachedAtStableAddresses()
    {
        QList<QPair<QString, QByteArray>> parts;
        for (int i = 1; i <= 51; ++i)
            parts << qMakePair(QStringLiteral("ppt/slides/slide%1.xml").arg(i), slideXml);
        TestZip::PackageFile p(TestZip::package(parts));

        // The addresses are kept while fifty more parts are loaded. A cache that moved its entries
        // as it grew would leave both pointers dangling.
        const Pptx::Part *first = &p.pkg.part(QStringLiteral("ppt/slides/slide1.xml"));
        // A name that is not in the archive still gives a Part, one with a null document, and that
        // answer is cached too.
        const Pptx::Part *missing = &p.pkg.part(QStringLiteral("ppt/slides/nothing.xml"));
        QVERIFY(missing->doc.documentElement().isNull());
        // Taken after both lookups above, so the difference at the end covers just the fifty
        // slides of the loop. Asking again for the first slide or the absent one must extract
        // nothing.
        const qint64 read = p.zip->extracted;
        for (int i = 2; i <= 51; ++i)
            QVERIFY(!p.pkg.part(QStringLiteral("ppt/slides/slide%1.xml").arg(i))
                         .doc.documentElement()
                         .isNull());
        QCOMPARE(&p.pkg.part(QStringLiteral("ppt/slides/slide1.xml")), first);
        QCOMPARE(&p.pkg.part(QStringLiteral("ppt/slides/nothing.xml")), missing);
        QCOMPARE(first->doc.documentElement().tagName(), QStringLiteral("p:sld"));
        QCOMPARE(p.zip->extracted, read + 50 * slideXml.size());
    }

    // Huge or deeply nested parts are refused before the DOM sees them; the measured cost of
    // letting them through was gigabytes and minutes on a pool thread.
    void xmlBounds_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("parsed");

        QTest::newRow("nested 200 deep") << nested(200) << true;
        QTest::newRow("nested 256 deep") << nested(256) << true;
        // The depth limit lies exactly here: 256 levels are accepted and one more is refused.
        QTest::newRow("nested 257 deep") << nested(257) << false;
        QTest::newRow("nested 300 deep") << nested(300) << false;
        // This is 700000 bytes, less than the accepted row that follows, so its depth alone is the
        // reason for refusal.
        QTest::newRow("nested 100000 deep") << nested(100000) << false;
        // 1024 siblings of 1031 bytes each make just over 1 MiB but nest only two deep, so many
        // elements side by side must pass.
        QTest::newRow("1 MiB") << "<a>" + ("<b>" + QByteArray(1024, 'x') + "</b>").repeated(1024)
                                      + "</a>"
                               << true;
        QTest::newRow("17 MiB") << "<a>" + QByteArray(17 * 1024 * 1024, 'x') + "</a>" << false;
        QTest::newRow("not well-formed") << QByteArray("<a><b></a>") << false;
        // An undeclared prefix has to parse, since other fixtures use p: and a: without declaring
        // them.
        QTest::newRow("prefix never declared") << QByteArray("<p:sld><a:x/></p:sld>") << true;
    }

    void xmlBounds()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, parsed);

        Pptx::Part part;
        part.doc = Pptx::parseXml(xml);
        // parseXml reports a refusal through the document alone: it comes back without a root
        // element.
        QCOMPARE(!part.doc.documentElement().isNull(), parsed);
    }

    void boundsApplyToPackageParts()
    {
        // Stored without compression, while the other entries are deflated, so the size limit is
        // tested on an entry that is as large in the archive as when read.
        TestZip::Entry big = TestZip::stored(QStringLiteral("ppt/slides/slide2.xml"),
                                             "<a>" + QByteArray(17 * 1024 * 1024, 'x') + "</a>");
        TestZip::PackageFile p(TestZip::archive(
            {TestZip::deflated(QStringLiteral("ppt/slides/slide1.xml"), nested(300)), big,
             TestZip::deflated(QStringLiteral("ppt/slides/_rels/slide3.xml.rels"),
                               "<Relationships>" + nested(300) + "</Relationships>"),
             TestZip::deflated(QStringLiteral("ppt/slides/slide3.xml"), slideXml)}));
        QVERIFY(p.pkg.part(QStringLiteral("ppt/slides/slide1.xml")).doc.documentElement().isNull());
        QVERIFY(p.pkg.part(QStringLiteral("ppt/slides/slide2.xml")).doc.documentElement().isNull());
        // The relationship file is too deep, but its slide is fine: the slide must still be read,
        // with no relationships.
        const Pptx::Part &slide3 = p.pkg.part(QStringLiteral("ppt/slides/slide3.xml"));
        QVERIFY(!slide3.doc.documentElement().isNull());
        QVERIFY(slide3.rels.isEmpty());
    }

    void elAndNum()
    {
        Pptx::Part part;
        part.doc = Pptx::parseXml("<p:sld><p:cSld><p:spTree><p:sp n=\"abc\" z=\"0\" e=\"\" "
                                  "f=\"1.5e3\" i=\"inf\" m=\"-12\"/></p:spTree></p:cSld></p:sld>");
        const QDomElement root = part.doc.documentElement();
        // The path is followed one child tag at a time. A step that is not there, or a null start,
        // gives a null element, so callers can chain lookups without checks in between.
        const QDomElement sp = Pptx::el(root, QStringLiteral("p:cSld/p:spTree/p:sp"));
        QCOMPARE(sp.tagName(), QStringLiteral("p:sp"));
        QVERIFY(Pptx::el(root, QStringLiteral("p:cSld/p:bg/p:bgPr")).isNull());
        QVERIFY(Pptx::el(QDomElement(), QStringLiteral("p:cSld")).isNull());

        QCOMPARE(Pptx::num(sp, QStringLiteral("n"), 12192000), 12192000.0);
        QCOMPARE(Pptx::num(sp, QStringLiteral("z"), 12192000), 0.0);
        QCOMPARE(Pptx::num(sp, QStringLiteral("e"), 7), 7.0);
        QCOMPARE(Pptx::num(sp, QStringLiteral("absent"), 7), 7.0);
        QCOMPARE(Pptx::num(sp, QStringLiteral("f"), 7), 1500.0);
        QCOMPARE(Pptx::num(sp, QStringLiteral("i"), 7), 7.0);
        QCOMPARE(Pptx::num(sp, QStringLiteral("m"), 7), -12.0);
        QCOMPARE(Pptx::num(QDomElement(), QStringLiteral("z"), 7), 7.0);
    }

    void contextDefaults()
    {
        // A fresh context already maps the background and text names to theme slots, so these
        // resolve before any map has been read from a file.
        const Pptx::Ctx ctx;
        QCOMPARE(ctx.clrMap.value(QStringLiteral("bg1")), QStringLiteral("lt1"));
        QCOMPARE(ctx.clrMap.value(QStringLiteral("tx1")), QStringLiteral("dk1"));
        QCOMPARE(ctx.clrMap.value(QStringLiteral("bg2")), QStringLiteral("lt2"));
        QCOMPARE(ctx.clrMap.value(QStringLiteral("tx2")), QStringLiteral("dk2"));
        QCOMPARE(ctx.clrMap.size(), 4);
        QCOMPARE(ctx.scale, 1.0);
        QVERIFY(!ctx.pkg);
        QVERIFY(ctx.theme.colors.isEmpty());
        QCOMPARE(ctx.notDrawn, 0);
    }

    void theme()
    {
        TestZip::PackageFile p(
            TestZip::package({{QStringLiteral("ppt/theme/theme1.xml"), themeXml}}));
        const Pptx::Theme theme
            = Pptx::readTheme(p.pkg.part(QStringLiteral("ppt/theme/theme1.xml")));
        QCOMPARE(theme.colors.value(QStringLiteral("dk1")), QColor(Qt::black));
        // lt1 was written without lastClr, and the result is black, not a missing entry.
        QCOMPARE(theme.colors.value(QStringLiteral("lt1")), QColor(Qt::black));
        QCOMPARE(theme.colors.value(QStringLiteral("dk2")), QColor(0x1F, 0x49, 0x7D));
        QCOMPARE(theme.colors.value(QStringLiteral("accent1")), QColor(0x4F, 0x81, 0xBD));
        // The scrgbClr form yields no entry, so four of the five colours written remain.
        QVERIFY(!theme.colors.contains(QStringLiteral("accent2")));
        QCOMPARE(theme.colors.size(), 4);
        QCOMPARE(theme.majorFont, QStringLiteral("Calibri Light"));
        QCOMPARE(theme.minorFont, QStringLiteral("Calibri"));

        // With no colour scheme and an empty font scheme the theme comes back empty.
        Pptx::Part noScheme;
        noScheme.doc = Pptx::parseXml("<a:theme><a:themeElements><a:fontScheme/>"
                                      "</a:themeElements></a:theme>");
        const Pptx::Theme empty = Pptx::readTheme(noScheme);
        QVERIFY(empty.colors.isEmpty());
        QVERIFY(empty.majorFont.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPptxPackage)
#include "tst_pptxpackage.moc"
