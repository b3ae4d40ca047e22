/*
 * Checks how a shape's placeholder description is read and how its counterpart is found on a
 * layout or master. The helpers write minimal shapes into a shape tree, and the shapes are told
 * apart by name. One group of tests covers the mapping of types to families, another what phOf
 * reads from a single shape. The matching table then runs findPh over whole trees: the layout rule
 * tries idx first and the family second, the master rule goes by family alone.
 */
#include "importers/pptxdraw.h"

#include <QTest>

namespace {

// The placeholder markup is inserted as it stands, and an empty string makes an ordinary shape.
// Every shape has the same id, so only the name tells them apart.
QByteArray shape(const char *name, const char *ph)
{
    return QByteArray("<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"") + name
           + "\"/><p:cNvSpPr/><p:nvPr>" + ph + "</p:nvPr></p:nvSpPr><p:spPr/></p:sp>";
}

Pptx::Part tree(const QByteArray &children)
{
    Pptx::Part part;
    part.doc = Pptx::parseXml("<p:sldLayout><p:cSld><p:spTree><p:nvGrpSpPr/><p:grpSpPr/>" + children
                              + "</p:spTree></p:cSld></p:sldLayout>");
    return part;
}

// Looks in the first child whatever its tag, so it works for shapes that begin with their
// non-visual properties, as shape() writes them. A null element becomes "(none)", which a table
// row can expect.
QString nameOf(const QDomElement &e)
{
    return e.isNull() ? QStringLiteral("(none)")
                      : Pptx::el(e.firstChildElement(), QStringLiteral("p:cNvPr"))
                            .attribute(QStringLiteral("name"));
}

Pptx::Ph ph(const char *type, const char *idx)
{
    Pptx::Ph p;
    p.present = true;
    p.type = QString::fromLatin1(type);
    p.idx = QString::fromLatin1(idx);
    return p;
}

} // namespace

// Lets Ph be the type of a test data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Pptx::Ph)

class TestPptxPlaceholders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void family_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("family");
        QTest::newRow("title") << "title"
                               << "title";
        QTest::newRow("ctrTitle") << "ctrTitle"
                                  << "title";
        QTest::newRow("body") << "body"
                              << "body";
        // Both obj and subTitle fall into the body family, while types such as ftr and pic are
        // families of their own.
        QTest::newRow("obj") << "obj"
                             << "body";
        QTest::newRow("subTitle") << "subTitle"
                                  << "body";
        QTest::newRow("ftr") << "ftr"
                             << "ftr";
        QTest::newRow("pic") << "pic"
                             << "pic";
        QTest::newRow("empty") << ""
                               << "";
    }

    void family()
    {
        QFETCH(QString, type);
        QFETCH(QString, family);
        QCOMPARE(Pptx::phFamily(type), family);
    }

    void description()
    {
        // The order of the shapes matters: the test below walks them one by one with
        // nextSiblingElement.
        const Pptx::Part part = tree(
            shape("typed", "<p:ph type=\"dt\" sz=\"half\" idx=\"010\"/>")
            + shape("untyped", "<p:ph idx=\"1\"/>") + shape("plain", "")
            + "<p:pic><p:blipFill/><p:nvPicPr><p:cNvPr name=\"late\"/><p:nvPr><p:ph type=\"pic\"/>"
              "</p:nvPr></p:nvPicPr></p:pic>"
            + "<p:cxnSp><p:extLst/><p:nvCxnSpPr><p:nvPr><p:ph "
              "type=\"body\"/></p:nvPr></p:nvCxnSpPr>"
              "</p:cxnSp>");
        QDomElement e
            = Pptx::el(part.doc.documentElement(), QStringLiteral("p:cSld/p:spTree/p:sp"));
        Pptx::Ph p = Pptx::phOf(e);
        QVERIFY(p.present);
        QCOMPARE(p.type, QStringLiteral("dt"));
        // The idx stays text, leading zero included; as a number it would become 10.
        QCOMPARE(p.idx, QStringLiteral("010"));
        p = Pptx::phOf(e = e.nextSiblingElement());
        QVERIFY(p.present);
        // A placeholder written without a type is read as "obj".
        QCOMPARE(p.type, QStringLiteral("obj"));
        QCOMPARE(p.idx, QStringLiteral("1"));
        p = Pptx::phOf(e = e.nextSiblingElement());
        QVERIFY(!p.present);
        // The "obj" default applies only where a placeholder element exists, so an ordinary shape
        // keeps an empty type.
        QVERIFY(p.type.isEmpty() && p.idx.isEmpty());
        // The first child whose tag starts with "p:nv" decides, wherever it stands.
        QVERIFY(Pptx::phOf(e = e.nextSiblingElement()).present);
        QCOMPARE(Pptx::phOf(e = e.nextSiblingElement()).type, QStringLiteral("body"));
        QVERIFY(!Pptx::phOf(QDomElement()).present);
    }

    void matching_data()
    {
        QTest::addColumn<QByteArray>("shapes");
        QTest::addColumn<Pptx::Ph>("wanted");
        QTest::addColumn<bool>("masterRule");
        QTest::addColumn<QString>("found");

        const QByteArray layout = shape("Title", "<p:ph type=\"title\"/>")
                                  + shape("Body 7", "<p:ph type=\"body\" idx=\"7\"/>")
                                  + shape("Picture 01", "<p:ph type=\"pic\" idx=\"01\"/>")
                                  + shape("Picture 2", "<p:ph type=\"pic\" idx=\"2\"/>")
                                  + shape("Not a placeholder", "") + "<p:grpSp><p:nvGrpSpPr/>"
                                  + shape("Footer in a group", "<p:ph type=\"ftr\" idx=\"11\"/>")
                                  + "</p:grpSp>";
        // No idx equals "1", since "01" differs as text, so the search falls back to the family
        // and finds Body 7.
        QTest::newRow("idx compared as text, then family")
            << layout << ph("body", "1") << false << "Body 7";
        // The idx wins over the family: a body placeholder with idx 2 finds the picture with idx
        // 2, although Body 7 stands earlier in the tree.
        QTest::newRow("idx first on a layout") << layout << ph("body", "2") << false << "Picture 2";
        QTest::newRow("idx 01 matches 01") << layout << ph("pic", "01") << false << "Picture 01";
        QTest::newRow("no type is obj, matches body")
            << layout << ph("obj", "9") << false << "Body 7";
        QTest::newRow("ctrTitle matches title") << layout << ph("ctrTitle", "") << false << "Title";
        // With both idx values empty the family decides, and the first match in document order is
        // taken.
        QTest::newRow("empty idx never matches by idx")
            << shape("Untyped", "<p:ph type=\"dt\"/>") + shape("Date", "<p:ph type=\"dt\"/>")
            << ph("dt", "") << false << "Untyped";
        // The footer has the wanted type and idx but sits inside a group, and the search does not
        // go down into groups.
        QTest::newRow("inside a group never found")
            << layout << ph("ftr", "11") << false << "(none)";
        QTest::newRow("no family match") << layout << ph("sldNum", "12") << false << "(none)";

        const QByteArray master = shape("Picture 3", "<p:ph type=\"pic\" idx=\"3\"/>")
                                  + shape("Body 4", "<p:ph type=\"body\" idx=\"4\"/>")
                                  + shape("Body 3", "<p:ph type=\"body\" idx=\"3\"/>");
        // Body 4 stands before Body 3, so the expected result shows that the equal idx of 3 is not
        // considered under the master rule.
        QTest::newRow("master: family only") << master << ph("body", "3") << true << "Body 4";
        QTest::newRow("master: same idx, other family not found")
            << master << ph("dt", "3") << true << "(none)";
        // The same tree and the same request as the first master row; only the flag differs, and
        // now the first shape with idx 3 wins whatever its family.
        QTest::newRow("layout rule on the same tree")
            << master << ph("body", "3") << false << "Picture 3";
    }

    void matching()
    {
        QFETCH(QByteArray, shapes);
        QFETCH(Pptx::Ph, wanted);
        QFETCH(bool, masterRule);
        QFETCH(QString, found);
        // The tree is a temporary that lives until the end of this expression, so the element
        // found in it can still be read by nameOf.
        QCOMPARE(nameOf(Pptx::findPh(tree(shapes), wanted, masterRule)), found);
    }

    // A default Part has no document; the search must give a null element instead of failing.
    void missingTree() { QVERIFY(Pptx::findPh(Pptx::Part(), ph("body", "1"), false).isNull()); }
};

QTEST_GUILESS_MAIN(TestPptxPlaceholders)
#include "tst_pptxplaceholders.moc"
