/*
 * Draws a table as a grid of cells, row by row. drawTable reads the column widths, the style and
 * its switches, then walks the rows while keeping the current column, x and y. drawCell layers the
 * parts of the table style into one CellLook, puts the cell's own settings over it, and paints
 * fill, lines and text in that order. Widths and heights come from the grid and the rows; the
 * frame gives only the top left corner.
 */
#include "importers/pptxdraw.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace Pptx {

namespace {

constexpr double defaultLineWidth = 12700; // 1 pt

// The style of the table, looked up by its exact id; null when there is none.
QDomElement tableStyle(Ctx &ctx, const QString &id)
{
    if (id.isEmpty() || !ctx.pkg || !ctx.pkg->zip)
        return {};
    // Read again for every table: kept out of the part cache, as no relationship names it.
    const QDomDocument styles
        = parseXml(ctx.pkg->zip->fileData(QStringLiteral("ppt/tableStyles.xml")));
    for (QDomElement s = styles.documentElement().firstChildElement(QStringLiteral("a:tblStyle"));
         !s.isNull(); s = s.nextSiblingElement(QStringLiteral("a:tblStyle"))) {
        if (s.attribute(QStringLiteral("styleId")) == id)
            return s;
    }
    return {};
}

QPen linePen(const QColor &color, double width, const Ctx &ctx)
{
    return QPen(QBrush(color), std::max(1.0, width * ctx.scale));
}

struct TableFlags
{
    QDomElement style;
    bool firstRow = false, bandRow = false;
};

void drawCell(QPainter &painter, Ctx &ctx, const QDomElement &tc, const QRectF &cell, int row,
              const TableFlags &flags, const Layers &layers)
{
    // Later style parts overwrite earlier ones, so the order has to run from general to special:
    // whole table, band, first row.
    CellLook look;
    if (!flags.style.isNull()) {
        applyTcStyle(ctx, el(flags.style, QStringLiteral("a:wholeTbl")), look);
        // Banding starts below the header: with firstRow set, rows 1, 3 and 5 get the band;
        // without it, rows 0, 2 and 4.
        if (flags.bandRow && (row + (flags.firstRow ? 1 : 0)) % 2 == 0)
            applyTcStyle(ctx, el(flags.style, QStringLiteral("a:band1H")), look);
        if (flags.firstRow && row == 0)
            applyTcStyle(ctx, el(flags.style, QStringLiteral("a:firstRow")), look);
    }
    const QDomElement tcPr = tc.firstChildElement(QStringLiteral("a:tcPr"));

    // A cell's own fill replaces the style's, and its own noFill clears it, because fillOf then
    // returns true with an empty brush.
    QBrush own;
    if (fillOf(ctx, Part(), tcPr, cell, own, nullptr))
        look.fill = own;
    if (look.fill.style() != Qt::NoBrush)
        painter.fillRect(cell, look.fill);

    bool drew = false;
    // edges and names run in the same order: left, right, top, bottom. The style border further
    // down relies on the last one being the bottom.
    const QLineF edges[] = {{cell.topLeft(), cell.bottomLeft()},
                            {cell.topRight(), cell.bottomRight()},
                            {cell.topLeft(), cell.topRight()},
                            {cell.bottomLeft(), cell.bottomRight()}};
    const char *names[] = {"a:lnL", "a:lnR", "a:lnT", "a:lnB"};
    for (int i = 0; i < 4; ++i) {
        const QDomElement ln = tcPr.firstChildElement(QLatin1String(names[i]));
        if (ln.isNull() || !ln.firstChildElement(QStringLiteral("a:noFill")).isNull())
            continue;
        QColor color;
        if (!colorIn(ctx, ln.firstChildElement(QStringLiteral("a:solidFill")), color))
            continue;
        painter.setPen(linePen(color, num(ln, QStringLiteral("w"), defaultLineWidth), ctx));
        painter.drawLine(edges[i]);
        drew = true;
    }
    // The style's border is used when the cell drew no line of its own, and goes along the bottom
    // edge alone.
    if (!drew && look.borderColor.isValid()) {
        painter.setPen(linePen(look.borderColor, look.borderWidth, ctx));
        painter.drawLine(edges[3]);
    }

    TextOpts opts;
    // With hasInsets set, layoutText takes these margins and does not look for insets in the text
    // body. The defaults are 0.1 inch at the sides and 0.05 inch above and below, at 914400 units
    // to the inch.
    opts.hasInsets = true;
    opts.lIns = num(tcPr, QStringLiteral("marL"), 91440);
    opts.rIns = num(tcPr, QStringLiteral("marR"), 91440);
    opts.tIns = num(tcPr, QStringLiteral("marT"), 45720);
    opts.bIns = num(tcPr, QStringLiteral("marB"), 45720);
    opts.anchor = tcPr.attribute(QStringLiteral("anchor"), QStringLiteral("t"));
    // layoutText reads an empty anchor as not given and would look in the text body instead.
    if (opts.anchor.isEmpty())
        opts.anchor = QStringLiteral("t");
    opts.color = look.textColor;
    opts.bold = look.bold;
    drawText(painter, ctx, tc, Ph(), layers, cell, opts);
}

} // namespace

// Changes only what this style part states, so that several parts can be laid over one look. Bold
// can be switched on here but not off.
void applyTcStyle(const Ctx &ctx, const QDomElement &stylePart, CellLook &look)
{
    if (stylePart.isNull())
        return;
    QColor color;
    if (colorIn(ctx, el(stylePart, QStringLiteral("a:tcStyle/a:fill/a:solidFill")), color))
        look.fill = QBrush(color);
    const QDomElement text = stylePart.firstChildElement(QStringLiteral("a:tcTxStyle"));
    if (!text.isNull()) {
        if (colorIn(ctx, text, color))
            look.textColor = color;
        if (text.attribute(QStringLiteral("b")) == QLatin1String("on"))
            look.bold = true;
    }
    const QDomElement borders = el(stylePart, QStringLiteral("a:tcStyle/a:tcBdr"));
    // The order is one of preference: the first side with a usable colour supplies the single
    // border that a look holds.
    for (const char *side : {"a:insideH", "a:bottom", "a:top", "a:left"}) {
        const QDomElement ln
            = el(borders.firstChildElement(QLatin1String(side)), QStringLiteral("a:ln"));
        if (colorIn(ctx, ln.firstChildElement(QStringLiteral("a:solidFill")), color)) {
            look.borderColor = color;
            look.borderWidth = num(ln, QStringLiteral("w"), defaultLineWidth);
            return;
        }
    }
}

void drawTable(QPainter &painter, Ctx &ctx, const QDomElement &frame, const QDomElement &tbl,
               const Map &map, const Layers &layers)
{
    const Geo geo = geoOf(ctx, el(frame, QStringLiteral("p:xfrm")), map);
    if (!geo.ok)
        return;

    QList<double> columns;
    for (QDomElement col
         = el(tbl, QStringLiteral("a:tblGrid")).firstChildElement(QStringLiteral("a:gridCol"));
         !col.isNull(); col = col.nextSiblingElement(QStringLiteral("a:gridCol")))
        columns.append(num(col, QStringLiteral("w"), 0) * map.scaleX * ctx.scale);
    const qsizetype columnCount = columns.size();

    const QDomElement tblPr = tbl.firstChildElement(QStringLiteral("a:tblPr"));
    TableFlags flags;
    flags.style = tableStyle(
        ctx, tblPr.firstChildElement(QStringLiteral("a:tableStyleId")).text().trimmed());
    flags.firstRow = tblPr.attribute(QStringLiteral("firstRow")) == QLatin1String("1");
    flags.bandRow = tblPr.attribute(QStringLiteral("bandRow")) == QLatin1String("1");

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    double y = geo.rect.top();
    int r = 0;
    for (QDomElement tr = tbl.firstChildElement(QStringLiteral("a:tr")); !tr.isNull();
         tr = tr.nextSiblingElement(QStringLiteral("a:tr")), ++r) {
        const double height = num(tr, QStringLiteral("h"), 0) * map.scaleY * ctx.scale;
        double x = geo.rect.left();
        qsizetype c = 0;
        for (QDomElement tc = tr.firstChildElement(QStringLiteral("a:tc")); !tc.isNull();
             tc = tc.nextSiblingElement(QStringLiteral("a:tc"))) {
            if (ctx.cancelled())
                break;
            // The spanning cell has already moved c and x past this column, so counting it again
            // would shift the rest of the row.
            if (tc.attribute(QStringLiteral("hMerge")) == QLatin1String("1"))
                continue;
            // Clamped to the grid first, so a huge span cannot overflow the sum.
            const double spanNumber = num(tc, QStringLiteral("gridSpan"), 1);
            // In a grid of 3 columns, a span of 5 at column 1 is limited to 4 and end then becomes
            // 3, so columns 1 and 2 are covered. A number below 2 counts as 1.
            const qsizetype span
                = spanNumber >= 2 ? qsizetype(std::min<double>(spanNumber, columnCount + 1)) : 1;
            const qsizetype end = std::min(c + span, columnCount);
            double width = 0;
            for (qsizetype k = c; k < end; ++k)
                width += columns[k];
            // A cell merged into the one above is not painted but still takes up its width, so
            // that the cells after it stay in their columns.
            if (tc.attribute(QStringLiteral("vMerge")) != QLatin1String("1"))
                drawCell(painter, ctx, tc, QRectF(x, y, width, height), r, flags, layers);
            c = end;
            x += width;
        }
        y += height;
        // The break above leaves only the row. The latched flag ends the table without probing
        // again.
        if (ctx.stopped)
            break;
    }
    painter.restore();
}

} // namespace Pptx
