/*
 * Builds a deck in memory as a map from part path to bytes and packs it into a ZIP archive on
 * request. The free functions return XML fragments or whole parts, which Deck stores under their
 * paths and links through relationship parts. A test normally starts from Deck::standard(),
 * overwrites slides or other parts, and calls archive() last. Strings are pasted in without XML
 * escaping, so callers pass text that is already valid markup. The p:, a: and r: prefixes are used
 * undeclared, which suits a parser that matches prefixed tag names without namespace processing.
 */
#pragma once

// Whole PowerPoint decks written from XML strings: the presentation part, slides, layouts,
// masters, themes and their relationships, stored with the test ZIP writer.

#include "common/zipwriter.h"

#include <QBuffer>
#include <QImage>
#include <QMap>

namespace TestDeck {

inline QByteArray relType(const QByteArray &type)
{
    return "http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type;
}

// One link from a part to another. The target is relative to the folder of the part that owns the
// link, so a slide in ppt/slides reaches its layout through "../slideLayouts/".
struct Rel
{
    QByteArray id, type, target; // type: the last word ("slide", "image", "diagramDrawing" ...)
};

inline QByteArray rels(const QList<Rel> &items)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                     "relationships\">";
    for (const Rel &r : items)
        out += "<Relationship Id=\"" + r.id + "\" Type=\"" + relType(r.type) + "\" Target=\""
               + r.target + "\"/>";
    return out + "</Relationships>";
}

inline QByteArray sldSz(const QByteArray &cx, const QByteArray &cy)
{
    return "<p:sldSz cx=\"" + cx + "\" cy=\"" + cy + "\"/>";
}

// A presentation part listing rId2, rId3 ... (or the given entries) as its slides.
inline QByteArray presentation(int slides, const QByteArray &size = sldSz("12192000", "6858000"),
                               const QByteArray &extra = {})
{
    QByteArray list;
    // rId1 is taken by the master, so slides start at rId2: three slides get ids 256 to 258 and
    // rId2 to rId4. Deck::standard() numbers its relationships the same way, and the two must
    // change together.
    for (int i = 0; i < slides; ++i)
        list += "<p:sldId id=\"" + QByteArray::number(256 + i) + "\" r:id=\"rId"
                + QByteArray::number(i + 2) + "\"/>";
    return "<p:presentation><p:sldMasterIdLst><p:sldMasterId r:id=\"rId1\"/></p:sldMasterIdLst>"
           "<p:sldIdLst>"
           + list + "</p:sldIdLst>" + size + extra + "</p:presentation>";
}

// A shape tree part: "p:sld", "p:sldLayout" or "p:sldMaster"; bg is a whole "p:bg" or nothing.
inline QByteArray treePart(const char *root, const QByteArray &shapes, const QByteArray &bg = {},
                           const QByteArray &attributes = {}, const QByteArray &extra = {})
{
    // The attributes are glued straight to the tag name, so a non-empty value must begin with a
    // space. The extra markup lands after "p:cSld", where the master carries its colour map.
    return QByteArray("<") + root + attributes + "><p:cSld>" + bg
           + "<p:spTree><p:nvGrpSpPr/><p:grpSpPr/>" + shapes + "</p:spTree></p:cSld>" + extra
           + "</" + root + ">";
}

inline QByteArray solidBg(const char *hex)
{
    return QByteArray("<p:bg><p:bgPr><a:solidFill><a:srgbClr val=\"") + hex
           + "\"/></a:solidFill></p:bgPr></p:bg>";
}

// Maps the names that shapes use, such as bg1 and tx1, to theme slots. With the default theme, bg1
// leads to lt1 and so to FFFFFF, and tx1 to dk1 and so to 000000.
const QByteArray defaultClrMap = "<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\"/>";

// Colours are six hex digits without a leading "#". Of the accents just accent1 is defined, and
// dk2 and lt2 are fixed.
inline QByteArray theme(const char *lt1 = "FFFFFF", const char *dk1 = "000000",
                        const char *accent1 = "4472C4")
{
    return QByteArray("<a:theme name=\"Prova\"><a:themeElements><a:clrScheme name=\"Prova\">"
                      "<a:dk1><a:srgbClr val=\"")
           + dk1 + "\"/></a:dk1><a:lt1><a:srgbClr val=\"" + lt1
           + "\"/></a:lt1><a:dk2><a:srgbClr val=\"44546A\"/></a:dk2>"
             "<a:lt2><a:srgbClr val=\"E7E6E6\"/></a:lt2><a:accent1><a:srgbClr val=\""
           + accent1
           + "\"/></a:accent1></a:clrScheme><a:fontScheme name=\"Prova\">"
             "<a:majorFont><a:latin typeface=\"DejaVu Sans\"/></a:majorFont>"
             "<a:minorFont><a:latin typeface=\"DejaVu Sans\"/></a:minorFont>"
             "</a:fontScheme></a:themeElements></a:theme>";
}

// A rectangle (or another preset) filled with one colour, frame in EMU.
inline QByteArray rect(qint64 x, qint64 y, qint64 cx, qint64 cy, const char *hex,
                       const char *prst = "rect", const QByteArray &ph = {})
{
    // The outline is switched off explicitly, so the fill colour alone marks the shape. All shapes
    // made here share the id 9.
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"9\" name=\"r\"/><p:cNvSpPr/><p:nvPr>" + ph
           + "</p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"" + QByteArray::number(x)
           + "\" y=\"" + QByteArray::number(y) + "\"/><a:ext cx=\"" + QByteArray::number(cx)
           + "\" cy=\"" + QByteArray::number(cy) + "\"/></a:xfrm><a:prstGeom prst=\"" + prst
           + "\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"" + hex
           + "\"/></a:solidFill><a:ln><a:noFill/></a:ln></p:spPr></p:sp>";
}

// A picture; an empty frame leaves out "a:xfrm", ph is a whole "p:ph" or nothing.
inline QByteArray picture(const QByteArray &rId, const QByteArray &xfrm,
                          const QByteArray &geometry = {}, const QByteArray &ph = {})
{
    return "<p:pic><p:nvPicPr><p:cNvPr id=\"5\" name=\"p\"/><p:cNvPicPr/><p:nvPr>" + ph
           + "</p:nvPr></p:nvPicPr><p:blipFill><a:blip r:embed=\"" + rId
           + "\"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>" + xfrm + geometry
           + "</p:spPr></p:pic>";
}

// A frame for picture(), in EMU: top left corner, then size. At 914400 EMU to the inch, (0, 0,
// 12192000, 6858000) covers the whole default slide.
inline QByteArray xfrm(qint64 x, qint64 y, qint64 cx, qint64 cy)
{
    return "<a:xfrm><a:off x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y)
           + "\"/><a:ext cx=\"" + QByteArray::number(cx) + "\" cy=\"" + QByteArray::number(cy)
           + "\"/></a:xfrm>";
}

// A PNG of one colour.
inline QByteArray png(const QColor &color, int width = 8, int height = 8)
{
    // This format has no alpha channel, so the picture comes out opaque whatever the colour's
    // alpha.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A deck by its parts; standard() gives one master with its theme, one layout and N slides,
// each of which a test may replace or extend.
struct Deck
{
    QMap<QString, QByteArray> parts;

    // Replaces the part if the path is already there, which is how a test overrides what
    // standard() wrote.
    void set(const QString &path, const QByteArray &bytes) { parts.insert(path, bytes); }

    QByteArray archive() const
    {
        QList<TestZip::Entry> entries;
        // The map iterates in path order, so entries are stored sorted by path, whatever order the
        // parts were set in.
        for (auto it = parts.cbegin(); it != parts.cend(); ++it)
            entries << TestZip::deflated(it.key(), it.value());
        return TestZip::archive(entries);
    }

    static QString slidePath(int n) { return QStringLiteral("ppt/slides/slide%1.xml").arg(n); }
    // Relationships of a part live in a "_rels" folder beside it, under the part's full name plus
    // ".rels".
    static QString slideRels(int n)
    {
        return QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(n);
    }

    // Slide n (from 1) with the shapes, on the one layout; extra rels after the layout's.
    void slide(int n, const QByteArray &shapes, const QByteArray &bg = {},
               const QByteArray &attributes = {}, const QList<Rel> &more = {})
    {
        set(slidePath(n), treePart("p:sld", shapes, bg, attributes));
        // The id "rIdL" stays clear of numbered ids, so a test can use rId1 and up in its extra
        // links. Both parts are rewritten on each call, so links given earlier for the same slide
        // are lost unless passed again.
        QList<Rel> list{{"rIdL", "slideLayout", "../slideLayouts/slideLayout1.xml"}};
        set(slideRels(n), rels(list + more));
    }

    static Deck standard(int slides, const QByteArray &size = sldSz("12192000", "6858000"))
    {
        Deck deck;
        deck.set(QStringLiteral("[Content_Types].xml"), "<Types/>");
        deck.set(QStringLiteral("ppt/presentation.xml"), presentation(slides, size));
        QList<Rel> list{{"rId1", "slideMaster", "slideMasters/slideMaster1.xml"}};
        // Here i counts from 0 while slide files count from 1: i = 0 gives rId2 pointing to
        // slides/slide1.xml. A slide added later with a number above the count is stored, but the
        // presentation does not list it.
        for (int i = 0; i < slides; ++i)
            list.append({"rId" + QByteArray::number(i + 2), "slide",
                         "slides/slide" + QByteArray::number(i + 1) + ".xml"});
        deck.set(QStringLiteral("ppt/_rels/presentation.xml.rels"), rels(list));
        deck.set(QStringLiteral("ppt/slideMasters/slideMaster1.xml"),
                 treePart("p:sldMaster", {}, {}, {}, defaultClrMap));
        deck.set(QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"),
                 rels({{"rId1", "slideLayout", "../slideLayouts/slideLayout1.xml"},
                       {"rId2", "theme", "../theme/theme1.xml"}}));
        deck.set(QStringLiteral("ppt/slideLayouts/slideLayout1.xml"), treePart("p:sldLayout", {}));
        deck.set(QStringLiteral("ppt/slideLayouts/_rels/slideLayout1.xml.rels"),
                 rels({{"rId1", "slideMaster", "../slideMasters/slideMaster1.xml"}}));
        deck.set(QStringLiteral("ppt/theme/theme1.xml"), theme());
        // Slides start with no shapes and no background of their own.
        for (int i = 1; i <= slides; ++i)
            deck.slide(i, {});
        return deck;
    }
};

} // namespace TestDeck
