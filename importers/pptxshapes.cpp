/*
 * Draws one shape: finds its frame, builds its outline, then paints fill, picture, line and text.
 * drawShape leads: geoOf turns the frame into painter units, enterGeo sets up rotation and flips,
 * and shapePath makes the path that the fill, the picture's clip and the stroke share. Colours
 * come from fillOf and colorIn, with the shape's style reference as the fallback.
 */
#include "importers/pptxdraw.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace Pptx {

namespace {

// The first "a:gd" of that name whose formula is "val <number>"; other formulas are passed over.
double adjustValue(const QDomElement &prstGeom, const QString &name, double fallback)
{
    const QDomElement list = el(prstGeom, QStringLiteral("a:avLst"));
    for (QDomElement gd = list.firstChildElement(); !gd.isNull(); gd = gd.nextSiblingElement()) {
        if (gd.attribute(QStringLiteral("name")) != name)
            continue;
        const QString formula = gd.attribute(QStringLiteral("fmla"));
        if (!formula.startsWith(QLatin1String("val ")))
            continue;
        // The first "val" formula decides. If its value is no finite number it counts as 0; the
        // fallback is for shapes that have no such formula.
        bool ok = false;
        const double value = formula.mid(4).toDouble(&ok);
        return ok && std::isfinite(value) ? value : 0;
    }
    return fallback;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The colour a style reference ("a:fillRef", "a:lnRef") carries, when its index is above 0.
bool styleRefColor(const Ctx &ctx, const QDomElement &ref, QColor &out)
{
    return !ref.isNull() && num(ref, QStringLiteral("idx"), 0) > 0 && colorIn(ctx, ref, out);
}

} // namespace

// map takes the element's units to page units, and ctx.scale takes those to the painter's. With
// scaleX 0.5 and offX 100000, an x of 914400 becomes 557200 before scaling. ok is set only when
// both a:off and a:ext are there.
Geo geoOf(const Ctx &ctx, const QDomElement &xfrm, const Map &map)
{
    Geo geo;
    const QDomElement off = el(xfrm, QStringLiteral("a:off"));
    const QDomElement ext = el(xfrm, QStringLiteral("a:ext"));
    if (off.isNull() || ext.isNull())
        return geo;
    const double s = ctx.scale;
    const double x = num(off, QStringLiteral("x"), 0), y = num(off, QStringLiteral("y"), 0);
    const double cx = num(ext, QStringLiteral("cx"), 0), cy = num(ext, QStringLiteral("cy"), 0);
    geo.rect = QRectF((x * map.scaleX + map.offX) * s, (y * map.scaleY + map.offY) * s,
                      cx * map.scaleX * s, cy * map.scaleY * s);
    geo.rot = num(xfrm, QStringLiteral("rot"), 0) / 60000.0;
    geo.flipH = xfrm.attribute(QStringLiteral("flipH")) == QLatin1String("1");
    geo.flipV = xfrm.attribute(QStringLiteral("flipV")) == QLatin1String("1");
    geo.ok = true;
    return geo;
}

// Saves the painter even when there is nothing to turn, so each call needs exactly one restore by
// the caller.
void enterGeo(QPainter &painter, const Geo &geo)
{
    painter.save();
    if (geo.rot == 0 && !geo.flipH && !geo.flipV)
        return;
    const QPointF c = geo.rect.center();
    // Read from the last call up: the centre moves to the origin, then the shape is flipped,
    // turned and moved back. Mirroring one axis after the turn would reverse the angle.
    painter.translate(c);
    painter.rotate(geo.rot);
    painter.scale(geo.flipH ? -1 : 1, geo.flipV ? -1 : 1);
    painter.translate(-c);
}

QPainterPath shapePath(const QString &prst, const QRectF &rect, const QDomElement &prstGeom)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    // Corner radii and arrow points are given in 1/100000 of the shorter side: a roundRect of 300
    // by 100 with the default 16667 gets a radius of 16.667.
    const double ss = std::min(w, h);
    QPainterPath path;
    if (prst == QLatin1String("ellipse")) {
        path.addEllipse(rect);
    } else if (prst == QLatin1String("roundRect")) {
        const double r = ss * adjustValue(prstGeom, QStringLiteral("adj"), 16667) / 100000;
        path.addRoundedRect(rect, r, r, Qt::AbsoluteSize);
    } else if (prst == QLatin1String("triangle")) {
        // Moves the tip along the top edge: 0 is the left corner, 50000 the middle and 100000 the
        // right corner.
        const double adj = adjustValue(prstGeom, QStringLiteral("adj"), 50000);
        path = polygon({{x + w * adj / 100000, y}, {x + w, y + h}, {x, y + h}});
    } else if (prst == QLatin1String("rtTriangle")) {
        path = polygon({{x, y}, {x + w, y + h}, {x, y + h}});
    } else if (prst == QLatin1String("diamond")) {
        path = polygon({{x + w / 2, y}, {x + w, y + h / 2}, {x + w / 2, y + h}, {x, y + h / 2}});
    } else if (prst == QLatin1String("homePlate") || prst == QLatin1String("chevron")) {
        // For 200 by 100 with the default, d is 50: the slanted edges start at x + 150, and a
        // chevron gets its notch at x + 50.
        const double d = ss * adjustValue(prstGeom, QStringLiteral("adj"), 50000) / 100000;
        QPolygonF points{{x, y}, {x + w - d, y}, {x + w, y + h / 2}, {x + w - d, y + h}, {x, y + h}};
        if (prst == QLatin1String("chevron"))
            points.append(QPointF(x + d, y + h / 2));
        path.addPolygon(points);
        path.closeSubpath();
    } else if (prst == QLatin1String("line") || prst == QLatin1String("straightConnector1")) {
        // Always the falling diagonal; a rising line comes from a flip set by enterGeo.
        path.moveTo(x, y);
        path.lineTo(x + w, y + h);
    } else {
        path.addRect(rect);
    }
    return path;
}

void drawShape(QPainter &painter, Ctx &ctx, const Part &part, const QDomElement &sp, const Map &map,
               const Layers &layers)
{
    const Ph ph = phOf(sp);
    const QDomElement spPr = el(sp, QStringLiteral("p:spPr"));
    Geo geo = geoOf(ctx, el(spPr, QStringLiteral("a:xfrm")), map);
    // A placeholder without a frame of its own inherits one, in page coordinates.
    if (!geo.ok && ph.present) {
        const QString inherited = QStringLiteral("p:spPr/a:xfrm");
        // The layout is asked first, and the master when that gives no frame. If both pointers
        // name the same part, the match goes by family alone.
        if (layers.layout)
            geo = geoOf(ctx,
                        el(findPh(*layers.layout, ph, layers.layout == layers.master), inherited),
                        Map());
        if (!geo.ok && layers.master)
            geo = geoOf(ctx, el(findPh(*layers.master, ph, true), inherited), Map());
    }
    if (!geo.ok)
        return;

    enterGeo(painter, geo);
    const QDomElement prstGeom = el(spPr, QStringLiteral("a:prstGeom"));
    const QString prst
        = prstGeom.isNull() ? QStringLiteral("rect") : prstGeom.attribute(QStringLiteral("prst"));
    const QPainterPath path = shapePath(prst, geo.rect, prstGeom);
    const bool lineLike = prst == QLatin1String("line") || prst.contains(QLatin1String("Connector"))
                          || sp.tagName() == QLatin1String("p:cxnSp");

    QBrush brush;
    QImage image;
    // fillOf is also true for noFill and for pictures, which leaves the brush empty and keeps the
    // style's colour out.
    if (!lineLike && !fillOf(ctx, part, spPr, geo.rect, brush, &image)) {
        QColor color;
        if (styleRefColor(ctx, el(sp, QStringLiteral("p:style/a:fillRef")), color))
            brush = QBrush(color);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    if (brush.style() != Qt::NoBrush)
        painter.fillPath(path, brush);
    if (!image.isNull()) {
        // The clip must end before the line is drawn, or the half of the stroke that lies outside
        // the path would be cut off.
        painter.save();
        painter.setClipPath(path, Qt::ReplaceClip);
        drawImage(painter, image, geo.rect, el(spPr, QStringLiteral("a:blipFill/a:srcRect")));
        painter.restore();
    }

    const QDomElement ln = el(spPr, QStringLiteral("a:ln"));
    // A shape without a:ln still gets in here, as its style may supply the line; a stated a:noFill
    // turns off both.
    if (ln.isNull() || el(ln, QStringLiteral("a:noFill")).isNull()) {
        QColor color;
        if (colorIn(ctx, el(ln, QStringLiteral("a:solidFill")), color)
            || styleRefColor(ctx, el(sp, QStringLiteral("p:style/a:lnRef")), color)) {
            // The default of 12700 is 1 pt. The floor of 1 painter unit below keeps thin lines
            // visible at small scales.
            const double width = num(ln, QStringLiteral("w"), 12700) * ctx.scale;
            painter.strokePath(path, QPen(QBrush(color), std::max(width, 1.0), Qt::SolidLine,
                                          Qt::SquareCap, Qt::MiterJoin));
        }
    }

    drawText(painter, ctx, sp, ph, layers, geo.rect);
    painter.restore();
}

} // namespace Pptx
