#pragma once

// The PowerPoint renderer's own types and helpers. Internal: included only by the renderer's
// sources (importers/pptx*.cpp) and their tests.
//
// Units: lengths in EMU (12700 per point), turned into page pixels by Ctx::scale; percentages in
// thousandths of a percent; angles in 60000ths of a degree. XML is parsed without namespace
// processing, so elements are matched by the prefixed names written in the file.

#include "importers/zipreader.h"

#include <QBrush>
#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class QPainter;

namespace Pptx {

// The placeholders among a shape tree's own children: the first of each index and of each family.
struct PhIndex
{
    QHash<QString, QDomElement> byIdx, byFamily;
};

// One XML part of the package. Without a document element when missing or not well-formed.
struct Part
{
    QString name; // path inside the package, no leading "/"
    QDomDocument doc;
    QHash<QString, QString> rels; // Id -> resolved target; "External" ones left out
    bool tooLarge = false; // left unread: its text is over maxXmlBytes
    bool inPackage = false; // the archive lists it (it may still be unreadable)
    // Made on the first placeholder look-up: every shape of a slide may ask.
    mutable std::shared_ptr<const PhIndex> phIndex;
};

// The package being drawn: parts loaded on first use and kept at stable addresses, since the
// page loop holds references to some while it loads more.
struct Pkg
{
    ZipReader *zip = nullptr; // not owned
    std::map<QString, Part> parts;

    // The cached part, loaded on first use; a missing or broken part is cached as such.
    const Part &part(const QString &name);
    // Resolved target of the part's first relationship whose Type ends with the suffix, or "".
    QString relOfType(const Part &part, const QString &typeSuffix);
};

struct Theme
{
    QHash<QString, QColor> colors; // scheme name after the prefix: dk1, lt1, accent1 ...
    QString majorFont, minorFont;
};

// How coordinates of the current group level reach slide EMU.
struct Map
{
    double offX = 0, offY = 0, scaleX = 1, scaleY = 1;
};

struct Layers
{
    const Part *layout = nullptr;
    const Part *master = nullptr;
};

struct Ph
{
    QString type; // "obj" when the p:ph has none
    QString idx; // as written; empty when absent
    bool present = false;
};

// A shape's frame in page pixels.
struct Geo
{
    QRectF rect;
    double rot = 0; // degrees, clockwise
    bool flipH = false, flipV = false, ok = false;
};

// What one page may hold of text, in characters, runs and paragraphs: more than a 1920-pixel
// page shows legibly. Beyond it the layout of a long paragraph grows faster than its length.
constexpr qsizetype maxPageText = 50000;

// What all drawing code of one render shares.
struct Ctx
{
    Ctx();

    // Looks at the cancel flag; once it was seen set, stays true. Between objects, paragraphs
    // and runs, so a page of any size stops soon.
    bool cancelled();
    // Takes `units` of the page's text; false when none is left.
    bool takeText(qsizetype units);

    Pkg *pkg = nullptr;
    Theme theme;
    QHash<QString, QString> clrMap; // bg1, tx1, bg2, tx2 -> theme colour names
    double scale = 1.0; // page pixels per EMU
    QDomElement defaultTextStyle;
    QSet<QString> missingFonts;
    int notDrawn = 0;
    // Diagram drawings being drawn inside each other at this moment.
    int diagramDepth = 0;
    // Told of every text body painted: its plain text and its rectangle in page pixels.
    std::function<void(const QString &text, const QRectF &rect)> textTrace;

    const std::atomic<bool> *cancel = nullptr; // the caller's; may be null
    std::function<void()> cancelProbe; // tests: told each time the flag is looked at
    bool stopped = false;
    qsizetype textLeft = maxPageText; // on the page being drawn
    bool textCut = false; // some of that page's text was left out
    int objects = 0; // objects handed to their drawing code
    QSet<QString> installedFonts; // families asked about and found
};

// A diagram drawing may hold diagrams of its own; a damaged file can make them lead back to
// themselves, so nesting stops here.
constexpr int maxDiagramDepth = 4;

// The one parse function for every XML text of the package. Texts over maxXmlBytes or nested
// deeper than maxXmlDepth give a document without a document element, like a broken part.
constexpr qsizetype maxXmlBytes = 16 * 1024 * 1024;
constexpr int maxXmlDepth = 256;
QDomDocument parseXml(const QByteArray &bytes);

// Folder of a package path ("ppt/slides" for "ppt/slides/slide1.xml"; "" at the top).
QString folderOf(const QString &name);
// A relationship target as a package path, relative to baseFolder unless it starts with "/".
QString resolve(const QString &baseFolder, const QString &target);
// The element reached through first children named by the "/"-separated path, or null.
QDomElement el(const QDomElement &e, const QString &path);
// The attribute as a number; fallback when absent, empty or not a finite number.
double num(const QDomElement &e, const QString &attribute, double fallback);

Theme readTheme(const Part &themePart);

// Colours, fills and pictures. The choices are recognised by local name (any prefix).
bool colorIn(const Ctx &ctx, const QDomElement &e, QColor &out);
// The first fill child that resolves sets the brush (and the picture of a blip fill, which the
// caller draws); its local name goes to `kind` when given.
bool fillOf(const Ctx &ctx, const Part &part, const QDomElement &e, const QRectF &rect,
            QBrush &brush, QImage *image, QString *kind = nullptr);
QImage imageOf(const Ctx &ctx, const Part &part, const QString &rId);
void drawImage(QPainter &painter, const QImage &image, const QRectF &rect,
               const QDomElement &srcRect);

// Placeholders.
Ph phOf(const QDomElement &e);
QString phFamily(const QString &type);
QDomElement findPh(const Part &part, const Ph &ph, bool masterRule);

// Paragraph and run styles.
struct RunStyle
{
    double size = 18; // points
    bool bold = false, italic = false, underline = false;
    QColor color;
    QString family; // empty: "Helvetica"
    double spacing = 0; // points
};

// OOXML's list levels are 0-8; a "lvl" outside is clamped to them.
constexpr int maxListLevel = 8;
// OOXML's largest font size; larger sizes are drawn at this one.
constexpr double maxFontPoints = 4000;

// The child "a:lvl<level+1>pPr" of a list style, or null.
QDomElement lvlOf(const QDomElement &lstStyle, int level);
// The paragraph's own attribute or child, else the first level style of the chain that has it.
QString pAttr(const QDomElement &pPr, const QList<QDomElement> &chain, const QString &name);
QDomElement pChild(const QDomElement &pPr, const QList<QDomElement> &chain, const QString &tag);
void mergeRPr(const Ctx &ctx, const QDomElement &props, RunStyle &style);
// Records a family that is not installed in ctx.missingFonts.
QTextCharFormat charFormat(Ctx &ctx, const RunStyle &style, double fontScale);

// Text bodies. Options of a caller that is not a shape (table cells).
struct TextOpts
{
    bool hasInsets = false;
    double lIns = 0, rIns = 0, tIns = 0, bIns = 0; // EMU
    QString anchor;
    QColor color;
    bool bold = false;
};

// A text body laid out for its frame: the document and where its top-left corner goes.
struct TextLayout
{
    std::unique_ptr<QTextDocument> doc; // null when the element has no text body
    QPointF pos;
    QColor color; // the default text colour, painted where a run has none
};

TextLayout layoutText(Ctx &ctx, const QDomElement &e, const Ph &ph, const Layers &layers,
                      const QRectF &rect, const TextOpts &opts = {});
// Lays out and paints; the painter's state is unchanged on return.
void drawText(QPainter &painter, Ctx &ctx, const QDomElement &e, const Ph &ph, const Layers &layers,
              const QRectF &rect, const TextOpts &opts = {});

// Shapes and geometry.
Geo geoOf(const Ctx &ctx, const QDomElement &xfrm, const Map &map);
// Saves the painter, then turns and mirrors it about the frame's centre.
void enterGeo(QPainter &painter, const Geo &geo);
QPainterPath shapePath(const QString &prst, const QRectF &rect, const QDomElement &prstGeom);
void drawShape(QPainter &painter, Ctx &ctx, const Part &part, const QDomElement &sp, const Map &map,
               const Layers &layers);

// Tables: what the table style gives one cell before the cell's own properties.
struct CellLook
{
    QBrush fill;
    QColor textColor;
    bool bold = false;
    QColor borderColor;
    double borderWidth = 12700; // EMU
};

// A table frame, drawn from the frame's top-left corner at the sizes of its own grid.
void drawTable(QPainter &painter, Ctx &ctx, const QDomElement &frame, const QDomElement &tbl,
               const Map &map, const Layers &layers);
// Merges one part of a table style (a:wholeTbl, a:band1H, a:firstRow; may be null) into look.
void applyTcStyle(const Ctx &ctx, const QDomElement &stylePart, CellLook &look);

// Charts: one c:ser of a chart, from the values its chart part keeps cached.
struct Series
{
    QString name;
    QList<QString> categories;
    QList<double> values;
    QColor color;
};

// The theme colours that series without a colour of their own take in turn.
extern const QList<QString> accents;

// The most entries one cache gives; counts and indices beyond are dropped.
constexpr qsizetype maxCachePoints = 10000;

// The cached points of a c:tx, c:cat or c:val element (may be null), as text, in index order.
QList<QString> cachePoints(const QDomElement &e);
// One Series per c:ser child of the chart-kind element, in document order.
QList<Series> seriesOf(const Ctx &ctx, const QDomElement &chartKind);

// A value axis from lo, not rounded, to a rounded maximum; not ok when the range or its step
// is not a finite number above 0.
struct Axis
{
    double lo = 0, max = 0, range = 0;
    bool ok = false;
};
Axis axisOf(double lo, double hi);

// The chart's base font at the page's scale.
QFont chartFont(const Ctx &ctx);

// A chart frame; id is its c:chart's "r:id" among the part's relationships.
void drawChart(QPainter &painter, Ctx &ctx, const Part &part, const QDomElement &frame,
               const QString &id, const Map &map);

// Shape trees: the children of `tree` in painting order; master and layout trees leave their
// placeholders out.
void drawTree(QPainter &painter, Ctx &ctx, const Part &part, const QDomElement &tree,
              const Map &map, const Layers &layers, bool leaveOutPlaceholders);
// A SmartArt frame, through the drawing its program stored beside it.
void drawDiagram(QPainter &painter, Ctx &ctx, const Part &part, const QDomElement &frame,
                 const QDomElement &relIds, const Map &map, const Layers &layers);

} // namespace Pptx
