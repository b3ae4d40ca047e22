/*
 * Turns colour and fill elements into Qt colours and brushes, and decodes and paints the pictures
 * that fills refer to. fillOf takes the first fill child it can use and leaves colours to colorIn,
 * which finds a colour element, resolves it through the theme and then applies its transforms. A
 * picture fill comes back as an empty brush plus an image, which the caller passes to drawImage
 * with the crop.
 */
#include "importers/pptxdraw.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace Pptx {

namespace {

QString localName(const QDomElement &e)
{
    return e.tagName().section(QLatin1Char(':'), -1);
}

QColor hexColor(const QString &hex)
{
    // "FF8800" becomes "#FF8800". Text that is no colour gives an invalid QColor, which colorIn
    // passes over.
    return QColor::fromString(QString(QLatin1Char('#') + hex));
}

// The colour a single colour element names, before its transforms; invalid when it names none.
QColor baseColor(const Ctx &ctx, const QDomElement &e)
{
    const QString kind = localName(e);
    if (kind == QLatin1String("srgbClr"))
        return hexColor(e.attribute(QStringLiteral("val")));
    if (kind == QLatin1String("sysClr"))
        return hexColor(e.attribute(QStringLiteral("lastClr"), QStringLiteral("000000")));
    if (kind == QLatin1String("prstClr"))
        return QColor::fromString(e.attribute(QStringLiteral("val")));
    if (kind == QLatin1String("schemeClr")) {
        const QString val = e.attribute(QStringLiteral("val"));
        // An alias such as "bg1" is swapped for the theme's own name, "lt1" in the default map; a
        // name with no entry stands for itself.
        QString name = ctx.clrMap.value(val, val);
        if (name == QLatin1String("phClr"))
            name = QStringLiteral("dk1");
        // A name the theme lacks still counts as a colour.
        return ctx.theme.colors.value(name, QColor(Qt::black));
    }
    return {};
}

QColor withLightness(const QColor &c, double lightness)
{
    float h, s, l, a;
    c.getHslF(&h, &s, &l, &a);
    // Grey has no hue and reports -1, hence the floor at 0; its saturation is 0, so the hue chosen
    // does not show.
    return QColor::fromHslF(qMax(h, 0.0f), s, float(qBound(0.0, lightness, 1.0)), a);
}

// Transforms run in document order, each on the result of the one before. From a lightness of 0.4,
// lumMod 75000 then lumOff 25000 gives 0.4 * 0.75 + 0.25 = 0.55; the other order would give
// 0.4875.
QColor applyTransforms(QColor c, const QDomElement &colorElement)
{
    for (QDomElement t = colorElement.firstChildElement(); !t.isNull(); t = t.nextSiblingElement()) {
        const QString kind = localName(t);
        const double p = num(t, QStringLiteral("val"), 0) / 100000.0;
        if (kind == QLatin1String("lumMod") || kind == QLatin1String("lumOff")) {
            const double l = c.lightnessF();
            c = withLightness(c, kind == QLatin1String("lumMod") ? l * p : l + p);
        } else if (kind == QLatin1String("tint") || kind == QLatin1String("shade")) {
            const bool tint = kind == QLatin1String("tint");
            // For a channel of 0.2 and a val of 40000, tint gives 0.2 * 0.4 + 0.6 = 0.68 and shade
            // gives 0.08, so a smaller val moves further towards white or black.
            const auto mix = [&](float channel) {
                return float(qBound(0.0, tint ? channel * p + (1 - p) : channel * p, 1.0));
            };
            const QColor rgb = c.toRgb();
            c = QColor::fromRgbF(mix(rgb.redF()), mix(rgb.greenF()), mix(rgb.blueF()), rgb.alphaF());
        } else if (kind == QLatin1String("alpha")) {
            c.setAlphaF(float(qBound(0.0, p, 1.0)));
        }
    }
    return c;
}

bool isColorKind(const QString &kind)
{
    return kind == QLatin1String("srgbClr") || kind == QLatin1String("sysClr")
           || kind == QLatin1String("prstClr") || kind == QLatin1String("schemeClr");
}

QBrush linearGradient(const Ctx &ctx, const QDomElement &gradFill, const QRectF &rect)
{
    // A path gradient (no a:lin) is drawn as a vertical linear one.
    const double theta = num(el(gradFill, QStringLiteral("a:lin")), QStringLiteral("ang"), 5400000)
                         / 60000.0 * M_PI / 180.0;
    const double cx = std::cos(theta);
    const double sy = std::sin(theta);
    // Half the length of the rectangle as seen along the gradient's direction, so that the end
    // colours fall on its outermost corners or edges. A rectangle of 200 by 100 at 90 degrees
    // gives 50: the line runs from the middle of the top edge to the middle of the bottom one.
    const double half = (std::abs(cx) * rect.width() + std::abs(sy) * rect.height()) / 2;
    const QPointF c = rect.center();
    QLinearGradient gradient(c - half * QPointF(cx, sy), c + half * QPointF(cx, sy));
    const QDomElement stops = el(gradFill, QStringLiteral("a:gsLst"));
    for (QDomElement gs = stops.firstChildElement(); !gs.isNull(); gs = gs.nextSiblingElement()) {
        QColor color;
        if (colorIn(ctx, gs, color))
            gradient.setColorAt(qBound(0.0, num(gs, QStringLiteral("pos"), 0) / 100000.0, 1.0),
                                color);
    }
    return QBrush(gradient);
}

} // namespace

// out is written only on success, so a caller's earlier colour survives a false. A null e also
// gives false, which lets callers pass in the result of a failed lookup.
bool colorIn(const Ctx &ctx, const QDomElement &e, QColor &out)
{
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (!isColorKind(localName(c)))
            continue;
        const QColor base = baseColor(ctx, c);
        if (!base.isValid())
            continue;
        out = applyTransforms(base, c);
        return true;
    }
    return false;
}

// The result tells a stated "no fill" from nothing stated: noFill returns true with an empty
// brush, while false leaves the caller free to fall back on a style. A solidFill without a usable
// colour is passed over like an unrelated child.
bool fillOf(const Ctx &ctx, const Part &part, const QDomElement &e, const QRectF &rect,
            QBrush &brush, QImage *image, QString *kindOut)
{
    for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement()) {
        const QString kind = localName(f);
        if (kindOut)
            *kindOut = kind;
        if (kind == QLatin1String("noFill")) {
            brush = QBrush();
            return true;
        }
        if (kind == QLatin1String("solidFill")) {
            QColor color;
            if (!colorIn(ctx, f, color))
                continue;
            brush = QBrush(color);
            return true;
        }
        if (kind == QLatin1String("gradFill")) {
            brush = linearGradient(ctx, f, rect);
            return true;
        }
        if (kind == QLatin1String("blipFill")) {
            // The caller draws the picture, with its crop.
            brush = QBrush();
            if (image)
                *image
                    = imageOf(ctx, part,
                              el(f, QStringLiteral("a:blip")).attribute(QStringLiteral("r:embed")));
            return true;
        }
    }
    if (kindOut)
        kindOut->clear();
    return false;
}

QImage imageOf(const Ctx &ctx, const Part &part, const QString &rId)
{
    const QString target = part.rels.value(rId);
    if (target.isEmpty() || !ctx.pkg || !ctx.pkg->zip)
        return {};
    return QImage::fromData(ctx.pkg->zip->fileData(target));
}

void drawImage(QPainter &painter, const QImage &image, const QRectF &rect,
               const QDomElement &srcRect)
{
    if (image.isNull())
        return;
    const double w = image.width();
    const double h = image.height();
    QRectF source(0, 0, w, h);
    if (!srcRect.isNull()) {
        const auto part = [&](const char *side) {
            return num(srcRect, QString::fromLatin1(side), 0) / 100000.0;
        };
        // Each value is the share cut off that side. With l and r both 25000, a picture 400 wide
        // gives a source that starts at x = 100 and is 200 wide.
        const double l = part("l"), t = part("t"), r = part("r"), b = part("b");
        // Negative offsets reach beyond the picture; they are used as they come.
        source = QRectF(w * l, h * t, w * (1 - l - r), h * (1 - t - b));
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, image, source);
}

} // namespace Pptx
