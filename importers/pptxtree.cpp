/*
 * Paints the object tree of a slide, layout or similar part onto a QPainter. drawTree walks
 * sibling elements in document order, so later objects cover earlier ones, and hands each to the
 * drawing function for its tag. Groups recurse with a Map composed from the parent's, which
 * carries child coordinates to the painter's. Graphic frames branch by content type, and a diagram
 * comes back into drawTree with a Part built from its stored drawing. Ctx is shared down the whole
 * walk: it holds the counts of objects met and not drawn, the diagram depth and the cancel check.
 */
#include "importers/pptxdraw.h"

#include <QPainter>

namespace Pptx {

namespace {

const Map topLevel;

void drawPicture(QPainter &painter, Ctx &ctx, const Part &part, const QDomElement &pic,
                 const Map &map, const Layers &layers)
{
    const Ph ph = phOf(pic);
    Geo geo = geoOf(ctx, el(pic, QStringLiteral("p:spPr/a:xfrm")), map);
    // A picture placeholder without a frame of its own sits where its layout or master one is,
    // read at the top level whatever group it is in.
    if (!geo.ok && ph.present) {
        const QString inherited = QStringLiteral("p:spPr/a:xfrm");
        // The layout's frame wins over the master's, which is looked up only when the layout gives
        // no usable one. The last argument of findPh is true whenever the tree searched is the
        // master, also when the layout pointer is the master itself.
        if (layers.layout)
            geo = geoOf(ctx,
                        el(findPh(*layers.layout, ph, layers.layout == layers.master), inherited),
                        topLevel);
        if (!geo.ok && layers.master)
            geo = geoOf(ctx, el(findPh(*layers.master, ph, true), inherited), topLevel);
    }
    if (!geo.ok)
        return;

    const QDomElement blipFill = pic.firstChildElement(QStringLiteral("p:blipFill"));
    const QImage image = imageOf(
        ctx, part, el(blipFill, QStringLiteral("a:blip")).attribute(QStringLiteral("r:embed")));
    if (image.isNull()) {
        ++ctx.notDrawn;
        return;
    }

    // The restore at the end undoes what enterGeo does to the painter, so no return may be put
    // between the two. The clip below is set after this call because a clip path is read in the
    // coordinates current at that moment.
    enterGeo(painter, geo);
    const QDomElement prstGeom = el(pic, QStringLiteral("p:spPr/a:prstGeom"));
    // No preset geometry means a plain rectangle, which needs no clip as the image is drawn into
    // that same rectangle.
    const QString outline
        = prstGeom.isNull() ? QStringLiteral("rect") : prstGeom.attribute(QStringLiteral("prst"));
    painter.setRenderHint(QPainter::Antialiasing);
    if (outline != QLatin1String("rect"))
        painter.setClipPath(shapePath(outline, geo.rect, prstGeom), Qt::ReplaceClip);
    drawImage(painter, image, geo.rect, blipFill.firstChildElement(QStringLiteral("a:srcRect")));
    painter.restore();
}

// The map of a group's children: its frame scaled from the children's own extent. The group's
// rotation and flips are not applied.
Map childMap(const QDomElement &group, const Map &map)
{
    const QDomElement xfrm = el(group, QStringLiteral("p:grpSpPr/a:xfrm"));
    // Without a frame the group adds nothing, and its children are placed in the coordinates of
    // whatever holds it.
    if (xfrm.isNull())
        return map;
    const QDomElement off = xfrm.firstChildElement(QStringLiteral("a:off"));
    const QDomElement ext = xfrm.firstChildElement(QStringLiteral("a:ext"));
    const QDomElement chOff = xfrm.firstChildElement(QStringLiteral("a:chOff"));
    const QDomElement chExt = xfrm.firstChildElement(QStringLiteral("a:chExt"));
    const double chCx = num(chExt, QStringLiteral("cx"), 0);
    const double chCy = num(chExt, QStringLiteral("cy"), 0);
    // With a frame 2000 wide and a child extent 1000 wide, rx is 2. A missing or zero child extent
    // gives 1, which also avoids dividing by zero.
    const double rx = chCx > 0 ? num(ext, QStringLiteral("cx"), 0) / chCx : 1;
    const double ry = chCy > 0 ? num(ext, QStringLiteral("cy"), 0) / chCy : 1;
    Map child;
    // Chosen so that chOff lands on off. With off 100, chOff 50, rx 2 and a parent map of offset 0
    // and scale 1, the offset is 100 - 50 * 2 = 0, and a child at 50 comes out at 0 + 2 * 50 =
    // 100.
    child.offX = map.offX
                 + map.scaleX
                       * (num(off, QStringLiteral("x"), 0) - num(chOff, QStringLiteral("x"), 0) * rx);
    child.offY = map.offY
                 + map.scaleY
                       * (num(off, QStringLiteral("y"), 0) - num(chOff, QStringLiteral("y"), 0) * ry);
    child.scaleX = map.scaleX * rx;
    child.scaleY = map.scaleY * ry;
    return child;
}

void drawFrame(QPainter &painter, Ctx &ctx, const Part &part, const QDomElement &frame,
               const Map &map, const Layers &layers)
{
    const QDomElement data = el(frame, QStringLiteral("a:graphic/a:graphicData"));
    // The kind is told by the last segment of the URI, so what precedes it doesn't matter. A
    // missing attribute matches no case and falls through to the count of objects not drawn.
    const QString uri = data.attribute(QStringLiteral("uri"));
    if (uri.endsWith(QLatin1String("/diagram"))) {
        drawDiagram(painter, ctx, part, frame, data.firstChildElement(QStringLiteral("dgm:relIds")),
                    map, layers);
        return;
    }
    if (uri.endsWith(QLatin1String("/table"))) {
        drawTable(painter, ctx, frame, data.firstChildElement(QStringLiteral("a:tbl")), map, layers);
        return;
    }
    if (uri.endsWith(QLatin1String("/chart"))) {
        drawChart(
            painter, ctx, part, frame,
            data.firstChildElement(QStringLiteral("c:chart")).attribute(QStringLiteral("r:id")),
            map);
        return;
    }
    // Embedded objects.
    ++ctx.notDrawn;
}

} // namespace

void drawTree(QPainter &painter, Ctx &ctx, const Part &part, const QDomElement &tree,
              const Map &map, const Layers &layers, bool leaveOutPlaceholders)
{
    for (QDomElement child = tree.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // Checked before each child, at every nesting level. What has been painted by then stays
        // on the painter.
        if (ctx.cancelled())
            return;
        const QString tag = child.tagName();
        if (tag == QLatin1String("mc:AlternateContent")) {
            // The newer choices are never drawn; their fallback is what older readers show.
            const QDomElement fallback = child.firstChildElement(QStringLiteral("mc:Fallback"));
            // The fallback is walked as a tree of its own, so its children are counted and drawn
            // as if they stood in place of the wrapper, under the same map.
            if (!fallback.isNull())
                drawTree(painter, ctx, part, fallback, map, layers, leaveOutPlaceholders);
            continue;
        }
        // Comes before the count, so placeholders left out are not among ctx.objects.
        if (leaveOutPlaceholders && phOf(child).present)
            continue;
        // A group counts as one object and its children count too: a group of three shapes adds
        // four. Other elements, such as the group's own properties, are passed over.
        if (tag == QLatin1String("p:sp") || tag == QLatin1String("p:cxnSp")
            || tag == QLatin1String("p:pic") || tag == QLatin1String("p:grpSp")
            || tag == QLatin1String("p:graphicFrame"))
            ++ctx.objects;
        if (tag == QLatin1String("p:sp") || tag == QLatin1String("p:cxnSp"))
            drawShape(painter, ctx, part, child, map, layers);
        else if (tag == QLatin1String("p:pic"))
            drawPicture(painter, ctx, part, child, map, layers);
        else if (tag == QLatin1String("p:grpSp"))
            drawTree(painter, ctx, part, child, childMap(child, map), layers, leaveOutPlaceholders);
        else if (tag == QLatin1String("p:graphicFrame"))
            drawFrame(painter, ctx, part, child, map, layers);
    }
}

void drawDiagram(QPainter &painter, Ctx &ctx, const Part &part, const QDomElement &frame,
                 const QDomElement &relIds, const Map &map, const Layers &layers)
{
    if (!ctx.pkg || !ctx.pkg->zip)
        return;
    // A diagram's drawing may hold a frame with a further diagram, even itself. The limit ends
    // that recursion.
    if (ctx.diagramDepth >= maxDiagramDepth) {
        ++ctx.notDrawn;
        return;
    }
    Pkg &pkg = *ctx.pkg;

    // The drawing is named by the data model's extension, among the frame part's relationships.
    const Part &model = pkg.part(part.rels.value(relIds.attribute(QStringLiteral("r:dm"))));
    QString target;
    const QDomElement extensions
        = model.doc.documentElement().firstChildElement(QStringLiteral("dgm:extLst"));
    for (QDomElement ext = extensions.firstChildElement(); !ext.isNull();
         ext = ext.nextSiblingElement()) {
        const QDomElement dataModelExt = ext.firstChildElement(QStringLiteral("dsp:dataModelExt"));
        if (!dataModelExt.isNull())
            target = part.rels.value(dataModelExt.attribute(QStringLiteral("relId")));
    }
    // Reached when the data model has no such extension, or when its id is not among the
    // relationships.
    if (target.isEmpty())
        target = pkg.relOfType(part, QStringLiteral("/diagramDrawing"));

    // Read as raw bytes because the prefixes have to be changed before parsing: drawTree compares
    // whole tag names such as "p:sp" and would pass over every "dsp:" element.
    QByteArray bytes = target.isEmpty() ? QByteArray() : pkg.zip->fileData(target);
    if (bytes.isEmpty()) {
        ++ctx.notDrawn;
        return;
    }
    // The drawing's shapes are slide shapes under another prefix.
    bytes.replace("<dsp:", "<p:").replace("</dsp:", "</p:");
    // Pairs the rewritten document with the drawing's own relationships, so that picture ids
    // inside it are looked up there and not in the slide's.
    Part drawing;
    drawing.name = target;
    drawing.doc = parseXml(bytes);
    drawing.rels = pkg.part(target).rels;

    // Placed from the frame's corner, at its own size.
    const QDomElement off = el(frame, QStringLiteral("p:xfrm/a:off"));
    // The scale is copied unchanged, so the frame's extent has no influence. With a frame at x
    // 300, scale 2 and offset 10, the drawing's origin lands at 610.
    Map moved = map;
    moved.offX = num(off, QStringLiteral("x"), 0) * map.scaleX + map.offX;
    moved.offY = num(off, QStringLiteral("y"), 0) * map.scaleY + map.offY;

    // Must be matched by the decrement below on every path, or later diagrams on the same Ctx
    // would reach the limit too early.
    ++ctx.diagramDepth;
    drawTree(painter, ctx, drawing,
             drawing.doc.documentElement().firstChildElement(QStringLiteral("p:spTree")), moved,
             layers, false);
    --ctx.diagramDepth;
}

} // namespace Pptx
