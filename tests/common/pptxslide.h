#pragma once

// Slide elements for the renderer's drawing tests: shapes and layer parts from XML strings, a
// context at the default scale, and a page to draw on.

#include "importers/pptxdraw.h"

#include <QImage>
#include <QTest>

#include <cmath>

namespace TestSlide {

// A 1920-pixel page of the default slide width.
constexpr double defaultScale = 1920.0 / 12192000.0;

inline Pptx::Ctx context()
{
    Pptx::Ctx ctx;
    ctx.scale = defaultScale;
    ctx.theme.colors.insert(QStringLiteral("dk1"), QColor(0x10, 0x20, 0x30));
    ctx.theme.colors.insert(QStringLiteral("lt1"), Qt::white);
    ctx.theme.colors.insert(QStringLiteral("accent1"), QColor(0x4F, 0x81, 0xBD));
    ctx.theme.majorFont = QStringLiteral("DejaVu Serif");
    ctx.theme.minorFont = QStringLiteral("DejaVu Sans");
    return ctx;
}

// Keeps the parsed text alive with the element taken from it.
struct Xml
{
    explicit Xml(const QByteArray &text) : doc(Pptx::parseXml(text))
    {
        if (doc.documentElement().isNull())
            qFatal("test XML is not well-formed: %s", text.constData());
    }
    QDomElement root() const { return doc.documentElement(); }
    QDomDocument doc;
};

// An "a:xfrm" of the frame in EMU.
inline QByteArray xfrm(qint64 x, qint64 y, qint64 cx, qint64 cy, const QByteArray &attributes = {})
{
    return "<a:xfrm" + attributes + "><a:off x=\"" + QByteArray::number(x) + "\" y=\""
           + QByteArray::number(y) + "\"/><a:ext cx=\"" + QByteArray::number(cx) + "\" cy=\""
           + QByteArray::number(cy) + "\"/></a:xfrm>";
}

// A "p:sp" (or other tag) with optional placeholder, shape properties and trailing children.
inline QByteArray shape(const QByteArray &spPr, const QByteArray &rest = {},
                        const QByteArray &ph = {}, const QByteArray &tag = "p:sp")
{
    return "<" + tag + "><p:nvSpPr><p:cNvPr id=\"2\" name=\"s\"/><p:cNvSpPr/><p:nvPr>" + ph
           + "</p:nvPr></p:nvSpPr><p:spPr>" + spPr + "</p:spPr>" + rest + "</" + tag + ">";
}

// A layout or master part whose shape tree holds the shapes; extra goes after "p:cSld".
inline Pptx::Part layer(const QByteArray &shapes, const QByteArray &extra = {},
                        const char *root = "p:sldLayout")
{
    Pptx::Part part;
    part.doc
        = Pptx::parseXml(QByteArray("<") + root + "><p:cSld><p:spTree><p:nvGrpSpPr/><p:grpSpPr/>"
                         + shapes + "</p:spTree></p:cSld>" + extra + "</" + root + ">");
    if (part.doc.documentElement().isNull())
        qFatal("test layer XML is not well-formed");
    return part;
}

inline Pptx::Ph placeholder(const char *type, const char *idx = "")
{
    Pptx::Ph ph;
    ph.present = true;
    ph.type = QString::fromLatin1(type);
    ph.idx = QString::fromLatin1(idx);
    return ph;
}

inline QImage page()
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

inline bool near(const QColor &a, const QColor &b, int tolerance = 8)
{
    const QColor x = a.toRgb(), y = b.toRgb();
    return std::abs(x.red() - y.red()) <= tolerance && std::abs(x.green() - y.green()) <= tolerance
           && std::abs(x.blue() - y.blue()) <= tolerance;
}

inline bool isWhite(const QImage &image, int x, int y)
{
    return near(image.pixelColor(x, y), Qt::white);
}

// Bounding box of the pixels that are not white; empty when there are none.
inline QRect inkBox(const QImage &image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(line[x]) < 200 || qGreen(line[x]) < 200 || qBlue(line[x]) < 200) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace TestSlide
