/*
 * Builds decks of known content as XML text, has LibreOffice convert them, and scores how close
 * two page pictures are. writeDecks() makes one Writer for each deck and calls slideOf() for each
 * page. slideOf() draws through a Page, which registers styles in the Writer and notes each text
 * frame and chart it writes, then hands the finished shapes to Writer::addPage().
 * Writer::document() joins styles and pages at the end, so it has to come after the last page. The
 * returned DeckInfo tells a test what to look for, and the seeds are fixed, so that the pages can
 * be made again.
 */
#pragma once

// Presentations written as flat OpenDocument files (.fodp) for LibreOffice to turn into
// PowerPoint decks: the reference our renderer is held against. Every text run is known with
// its frame and colour, so a test can find it on our pages. Also the one measure of how alike
// two page pictures are, and LibreOffice's conversions. Shared by the tests and bench/.

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRectF>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace OfficeDecks {

// LibreOffice's 16:9 page.
constexpr double pageWidthCm = 28;
// 28 x 9 / 16 = 15.75. Writer::document() spells out both page sizes again in its page layout, so
// a change here has to be made there too.
constexpr double pageHeightCm = 15.75;

// The master page's ground, under every page that has no background of its own.
inline QColor masterGround()
{
    // document() writes this colour both into the master's background style and into the master
    // page's own drawing-page style.
    return QColor(0xe4, 0xec, 0xf4);
}

// One stretch of text in a single colour, as spansXml() recorded it.
struct Run
{
    // The text as given, before XML escaping, so it can be compared with text read from a page.
    QString text;
    QColor color;
};

// A frame holding text, in centimetres of the page, with the runs written into it.
struct TextFrame
{
    // Where the frame was placed, in the coordinates of the unscaled page; toPixels() turns it
    // into pixels of a rendered picture.
    QRectF cm;
    // In the order the XML was built, which for an outline is not the reading order: the
    // second-level runs of an item come before the item's own run.
    QList<Run> runs;
};

// One column of the chart's table. The values pair by index with ChartInfo::categories: a missing
// value is written as 0, and values beyond the last category are not written.
struct ChartSeries
{
    QString name;
    QList<double> values;
    QColor color;
};

// A chart written into a page with its own table of values; LibreOffice saves it as a chart
// part whose caches hold these values.
struct ChartInfo
{
    // The chart's whole frame on the page, title and legend included.
    QRectF cm;
    QString kind; // the chart class: "bar", "line", "area", "circle", "ring"
    // Applies to the whole plot area, not to single series.
    bool stacked = false;
    bool horizontal = false; // bars along the x axis
    QString title;
    QList<QString> categories;
    QList<ChartSeries> series;
    // When this is filled, the data points of each series take these colours by index instead of
    // the series colour.
    QList<QColor> pointColors; // pies: one colour per slice

    bool isPie() const { return kind == QLatin1String("circle") || kind == QLatin1String("ring"); }
};

// What a test may expect of one page. slideOf() sets the flags for the kind of slide and copies
// the frames and charts from the Page that drew it.
struct SlideInfo
{
    QString what; // a few words: what the slide shows
    bool text = false; // the page carries text (a lower similarity is expected)
    bool chart = false; // the page carries charts (laid out differently from LibreOffice's)
    QList<TextFrame> frames;
    QList<ChartInfo> charts;
};

// One deck as written to disk. The slides stand in page order, so slides[0] describes the page
// named "page1".
struct DeckInfo
{
    QString name; // base name, "forme"
    QString fodp; // full path
    QList<SlideInfo> slides;
};

// The rectangle of centimetres in pixels of a page `width` pixels wide.
inline QRectF toPixels(const QRectF &cm, int width)
{
    // One scale serves both directions, so the result fits pictures that keep the page's ratio. At
    // 1400 px the scale is 50 px per cm, and a frame at x = 1.4 cm starts at pixel 70.
    const double s = width / pageWidthCm;
    return {cm.x() * s, cm.y() * s, cm.width() * s, cm.height() * s};
}

// A length as ODF writes it, with three decimals: 1.4 gives "1.400cm". QString::number puts a
// point before the decimals whatever the locale is, and the 'f' format keeps tiny values from
// turning into exponents.
inline QString cm(double value)
{
    return QString::number(value, 'f', 3) + QStringLiteral("cm");
}

// Replaces the characters that would break the XML (<, >, & and the double quote). It is for text
// content; style properties go into the document as they are.
inline QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Pictures with something to see in them: soft gradients and discs, the same for one seed.
inline QByteArray photoPng(int seed, int width = 320, int height = 200)
{
    // The gradient fill below covers the whole picture, so the uninitialised pixels of a new
    // QImage never show.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    // The seed steps the hue by 47 degrees, and the bottom is 70 degrees further on: seed 1 runs
    // from hue 47 to 117. The seed must not be negative, because % would then give a negative hue.
    sky.setColorAt(0, QColor::fromHsv((seed * 47) % 360, 110, 235));
    sky.setColorAt(1, QColor::fromHsv((seed * 47 + 70) % 360, 190, 110));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(quint32(seed + 11));
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        painter.setBrush(QColor::fromHsv(int(random.bounded(360)), 170, 220));
        // The upper bound is not reached: at the default height of 200 the radius runs from 25 to
        // 65 px. Discs may hang over the edge, since their centres can lie anywhere in the
        // picture.
        const double r = random.bounded(height / 8, height / 3);
        painter.drawEllipse(QPointF(random.bounded(width), random.bounded(height)), r, r);
    }
    // Drawing ends here so that no painter is active on the image while it is encoded.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One .fodp being written: its styles gathered while its pages are.
class Writer
{
public:
    // A graphic style with these properties ("draw:fill=..." attributes, written as they are).
    QString graphic(const QString &properties, const QString &parent = QStringLiteral("standard"))
    {
        // All the kinds of style share one counter, raised before use, so no two names in a
        // document are equal: a graphic style may be gr1, the next text style T2. The caller gets
        // the name and puts it into the shape.
        const QString name = QStringLiteral("gr%1").arg(++m_count);
        m_automatic += QStringLiteral("<style:style style:name=\"%1\" style:family=\"graphic\" "
                                      "style:parent-style-name=\"%2\"><style:graphic-properties "
                                      "%3/></style:style>")
                           .arg(name, parent, properties);
        return name;
    }

    // Makes a solid fill style and returns its name. The second argument holds ready attributes
    // for the outline, normally from stroke(); without it the shape has no outline.
    QString fill(const QColor &c, const QString &line = QStringLiteral("draw:stroke=\"none\""))
    {
        return graphic(QStringLiteral("draw:fill=\"solid\" draw:fill-color=\"%1\" %2")
                           .arg(c.name(), line));
    }

    // Returns attributes, not a style name, so it registers nothing. The result goes into fill()
    // as the line or is joined to the properties given to graphic(). A width of 0.1 becomes
    // "0.100cm".
    static QString stroke(const QColor &c, double widthCm)
    {
        return QStringLiteral("draw:stroke=\"solid\" svg:stroke-color=\"%1\" svg:stroke-width=\"%2\"")
            .arg(c.name(), cm(widthCm));
    }

    // Returns the name of a gradient, which is not a style yet: a graphic or page style has to
    // refer to it through draw:fill-gradient-name.
    QString gradient(const QColor &from, const QColor &to, int angleDegrees)
    {
        const QString name = QStringLiteral("Sfumatura%1").arg(++m_count);
        // Gradients are named definitions that ODF keeps in office:styles, hence m_styles and not
        // m_automatic. The percent signs here are followed by a quote, not a digit, so
        // QString::arg leaves them alone.
        m_styles += QStringLiteral("<draw:gradient draw:name=\"%1\" draw:style=\"linear\" "
                                   "draw:start-color=\"%2\" draw:end-color=\"%3\" "
                                   "draw:start-intensity=\"100%\" draw:end-intensity=\"100%\" "
                                   "draw:angle=\"%4deg\" draw:border=\"0%\"/>")
                        .arg(name, from.name(), to.name())
                        .arg(angleDegrees);
        return name;
    }

    // Registers a picture that a page style can name through draw:fill-image-name. The PNG goes in
    // as base64, so the .fodp needs no other file beside it.
    QString fillImage(const QByteArray &png)
    {
        const QString name = QStringLiteral("Immagine%1").arg(++m_count);
        m_styles += QStringLiteral("<draw:fill-image draw:name=\"%1\"><office:binary-data>%2"
                                   "</office:binary-data></draw:fill-image>")
                        .arg(name, QString::fromLatin1(png.toBase64()));
        return name;
    }

    // A drawing-page style: the background of a page (empty properties: the master's shows).
    QString pageStyle(const QString &fillProperties)
    {
        // Both visibility flags stay on, so the master's coloured bar at the foot shows on pages
        // that bring a background of their own.
        const QString name = QStringLiteral("dp%1").arg(++m_count);
        m_automatic += QStringLiteral("<style:style style:name=\"%1\" style:family=\"drawing-page\">"
                                      "<style:drawing-page-properties "
                                      "presentation:background-visible=\"true\" "
                                      "presentation:background-objects-visible=\"true\" %2/>"
                                      "</style:style>")
                           .arg(name, fillProperties);
        return name;
    }

    // The alignment is an fo:text-align value: "start", "center" or "end".
    QString paragraph(const QString &align)
    {
        const QString name = QStringLiteral("P%1").arg(++m_count);
        m_automatic += QStringLiteral("<style:style style:name=\"%1\" style:family=\"paragraph\">"
                                      "<style:paragraph-properties fo:text-align=\"%2\"/>"
                                      "</style:style>")
                           .arg(name, align);
        return name;
    }

    // Called once for each span, even when an equal style exists already; the document grows, but
    // no lookup is needed.
    QString textStyle(const QColor &color, double points, bool bold)
    {
        const QString name = QStringLiteral("T%1").arg(++m_count);
        m_automatic += QStringLiteral("<style:style style:name=\"%1\" style:family=\"text\">"
                                      "<style:text-properties fo:color=\"%2\" fo:font-size=\"%3pt\" "
                                      "style:font-name=\"DejaVu Sans\" fo:font-weight=\"%4\"/>"
                                      "</style:style>")
                           .arg(name, color.name())
                           .arg(points)
                           .arg(bold ? QStringLiteral("bold") : QStringLiteral("normal"));
        return name;
    }

    // A style of a table's column, row or cell ("table-column", "table-row", "table-cell").
    QString tableStyle(const QString &family, const QString &properties)
    {
        // The properties are whole child elements here, such as <style:table-column-properties
        // .../>, unlike graphic(), which takes bare attributes.
        const QString name = QStringLiteral("ta%1").arg(++m_count);
        m_automatic += QStringLiteral("<style:style style:name=\"%1\" style:family=\"%2\">%3"
                                      "</style:style>")
                           .arg(name, family, properties);
        return name;
    }

    // Derives a style from one of the master's placeholder styles, which supplies font, size and
    // alignment. Automatic growth is off so that the text cannot make the frame higher than the
    // rectangle recorded for it.
    QString presentationStyle(const QString &parent)
    {
        const QString name = QStringLiteral("pr%1").arg(++m_count);
        m_automatic += QStringLiteral("<style:style style:name=\"%1\" style:family=\"presentation\" "
                                      "style:parent-style-name=\"%2\"><style:graphic-properties "
                                      "draw:auto-grow-height=\"false\"/></style:style>")
                           .arg(name, parent);
        return name;
    }

    // Appends a finished page; pages appear in the order of the calls. The shapes go in as they
    // are, so any style they name must have come from this same Writer.
    void addPage(const QString &style, const QString &shapes)
    {
        ++m_pages;
        // The number is filled in first, then style and shapes together. Shapes come in with the
        // last replacement, so a percent sign followed by a digit in a slide's text is not taken
        // for a marker.
        m_body += QStringLiteral("<draw:page draw:name=\"page%1\" draw:style-name=\"%2\" "
                                 "draw:master-page-name=\"Sfondo\" "
                                 "presentation:presentation-page-layout-name=\"AL1\">%3"
                                 "</draw:page>")
                      .arg(m_pages)
                      .arg(style, shapes);
    }

    // Reads what has been gathered and changes nothing, so it can be called again after more
    // pages.
    QString document() const;

private:
    // The three growing parts of the document: automatic styles, named definitions such as
    // gradients, and the pages. document() puts them into the sections where ODF expects them.
    QString m_automatic, m_styles, m_body;
    // The first numbers the styles and definitions, the second the pages. Both are raised before
    // use, so names start at 1.
    int m_count = 0, m_pages = 0;
};

// Fills one template in a single arg() call. The text put in is not searched for markers again, so
// a slide that contains "%1" comes through unchanged. Markers %2 and %6 occur several times, and
// one call fills all their places.
inline QString Writer::document() const
{
    // Font and colour shared by the default, standard, title and first outline styles, so text
    // without a style of its own looks the same in each of them.
    const QString textStyleProps
        = QStringLiteral("style:font-name=\"DejaVu Sans\" fo:color=\"#1a1a1a\"");
    // The bullets of the two outline levels. The list goes inside the properties of the master's
    // outline style, and Page::outline() refers to it by the name Elenco. The bullet sizes are
    // relative to the text beside them.
    const QString list = QStringLiteral(
        "<text:list-style style:name=\"Elenco\">"
        "<text:list-level-style-bullet text:level=\"1\" text:bullet-char=\"●\">"
        "<style:list-level-properties text:space-before=\"0.3cm\" text:min-label-width=\"0.9cm\"/>"
        "<style:text-properties fo:font-family=\"DejaVu Sans\" style:use-window-font-color=\"true\" "
        "fo:font-size=\"45%\"/></text:list-level-style-bullet>"
        "<text:list-level-style-bullet text:level=\"2\" text:bullet-char=\"–\">"
        "<style:list-level-properties text:space-before=\"1.6cm\" text:min-label-width=\"0.8cm\"/>"
        "<style:text-properties fo:font-family=\"DejaVu Sans\" style:use-window-font-color=\"true\" "
        "fo:font-size=\"75%\"/></text:list-level-style-bullet></text:list-style>");
    // The title and outline rectangles stand here twice, in the page layout and in the master
    // page, and again in Page::title() and Page::outline(); they have to agree. Both are centred:
    // 1.4 + 25.2 + 1.4 = 28 cm. The outline ends at 14.1 cm, above the bar that begins at 15.2.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<office:document "
               "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
               "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
               "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
               "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
               "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
               "xmlns:presentation=\"urn:oasis:names:tc:opendocument:xmlns:presentation:1.0\" "
               "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
               "xmlns:chart=\"urn:oasis:names:tc:opendocument:xmlns:chart:1.0\" "
               "office:version=\"1.3\" "
               "office:mimetype=\"application/vnd.oasis.opendocument.presentation\">"
               "<office:font-face-decls><style:font-face style:name=\"DejaVu Sans\" "
               "svg:font-family=\"'DejaVu Sans'\" style:font-pitch=\"variable\"/>"
               "</office:font-face-decls>"
               "<office:styles>%1"
               "<style:default-style style:family=\"graphic\"><style:graphic-properties "
               "svg:stroke-color=\"#3465a4\" draw:fill-color=\"#729fcf\"/>"
               "<style:text-properties %2 fo:font-size=\"18pt\"/></style:default-style>"
               "<style:style style:name=\"standard\" style:family=\"graphic\">"
               "<style:graphic-properties draw:stroke=\"none\" draw:fill=\"none\" "
               "fo:padding-top=\"0.125cm\" fo:padding-bottom=\"0.125cm\" "
               "fo:padding-left=\"0.25cm\" fo:padding-right=\"0.25cm\"/>"
               "<style:text-properties %2 fo:font-size=\"18pt\"/></style:style>"
               "<style:style style:name=\"Sfondo-background\" style:family=\"presentation\">"
               "<style:graphic-properties draw:stroke=\"none\" draw:fill=\"solid\" "
               "draw:fill-color=\"%6\"/></style:style>"
               "<style:style style:name=\"Sfondo-backgroundobjects\" "
               "style:family=\"presentation\"/>"
               "<style:style style:name=\"Sfondo-title\" style:family=\"presentation\">"
               "<style:graphic-properties draw:stroke=\"none\" draw:fill=\"none\" "
               "draw:textarea-vertical-align=\"middle\"/>"
               "<style:paragraph-properties fo:text-align=\"center\"/>"
               "<style:text-properties %2 fo:font-size=\"40pt\"/></style:style>"
               "<style:style style:name=\"Sfondo-outline1\" style:family=\"presentation\">"
               "<style:graphic-properties draw:stroke=\"none\" draw:fill=\"none\" "
               "draw:textarea-vertical-align=\"top\">%3</style:graphic-properties>"
               "<style:paragraph-properties fo:margin-top=\"0.4cm\"/>"
               "<style:text-properties %2 fo:font-size=\"28pt\"/></style:style>"
               "<style:style style:name=\"Sfondo-outline2\" style:family=\"presentation\" "
               "style:parent-style-name=\"Sfondo-outline1\">"
               "<style:paragraph-properties fo:margin-top=\"0.3cm\"/>"
               "<style:text-properties fo:font-size=\"22pt\"/></style:style>"
               "<style:presentation-page-layout style:name=\"AL1\">"
               "<presentation:placeholder presentation:object=\"title\" svg:x=\"1.4cm\" "
               "svg:y=\"0.6cm\" svg:width=\"25.2cm\" svg:height=\"2.6cm\"/>"
               "<presentation:placeholder presentation:object=\"outline\" svg:x=\"1.4cm\" "
               "svg:y=\"3.7cm\" svg:width=\"25.2cm\" svg:height=\"10.4cm\"/>"
               "</style:presentation-page-layout>"
               "</office:styles>"
               "<office:automatic-styles>"
               "<style:page-layout style:name=\"PM1\"><style:page-layout-properties "
               "fo:margin-top=\"0cm\" fo:margin-bottom=\"0cm\" fo:margin-left=\"0cm\" "
               "fo:margin-right=\"0cm\" fo:page-width=\"28cm\" fo:page-height=\"15.75cm\" "
               "style:print-orientation=\"landscape\"/></style:page-layout>"
               "<style:style style:name=\"Mdp1\" style:family=\"drawing-page\">"
               "<style:drawing-page-properties draw:fill=\"solid\" draw:fill-color=\"%6\" "
               "draw:background-size=\"full\"/></style:style>"
               "<style:style style:name=\"Mgr1\" style:family=\"graphic\" "
               "style:parent-style-name=\"standard\"><style:graphic-properties draw:fill=\"solid\" "
               "draw:fill-color=\"#2f5597\" draw:stroke=\"none\"/></style:style>"
               "%4</office:automatic-styles>"
               "<office:master-styles>"
               "<style:master-page style:name=\"Sfondo\" style:page-layout-name=\"PM1\" "
               "draw:style-name=\"Mdp1\">"
               "<draw:rect draw:style-name=\"Mgr1\" svg:x=\"0cm\" svg:y=\"15.2cm\" "
               "svg:width=\"28cm\" svg:height=\"0.55cm\"/>"
               "<draw:frame presentation:style-name=\"Sfondo-title\" presentation:class=\"title\" "
               "presentation:placeholder=\"true\" svg:x=\"1.4cm\" svg:y=\"0.6cm\" "
               "svg:width=\"25.2cm\" svg:height=\"2.6cm\"><draw:text-box/></draw:frame>"
               "<draw:frame presentation:style-name=\"Sfondo-outline1\" "
               "presentation:class=\"outline\" presentation:placeholder=\"true\" "
               "svg:x=\"1.4cm\" svg:y=\"3.7cm\" svg:width=\"25.2cm\" svg:height=\"10.4cm\">"
               "<draw:text-box/></draw:frame>"
               "</style:master-page></office:master-styles>"
               "<office:body><office:presentation>%5</office:presentation></office:body>"
               "</office:document>\n")
        .arg(m_styles, textStyleProps, list, m_automatic, m_body, masterGround().name());
}

// The shapes of one page, with the text frames it records.
class Page
{
public:
    // Keeps a reference, so the Writer has to outlive the page. Nothing reaches the Writer's body
    // until addPage() is given this page's xml.
    explicit Page(Writer &writer) : w(writer) { }

    // Position and size as attributes, for shapes that are not turned.
    static QString box(const QRectF &r)
    {
        return QStringLiteral("svg:x=\"%1\" svg:y=\"%2\" svg:width=\"%3\" svg:height=\"%4\"")
            .arg(cm(r.x()), cm(r.y()), cm(r.width()), cm(r.height()));
    }

    // Turned by `degrees` (counter-clockwise, as LibreOffice counts) about the frame's centre.
    static QString placed(const QRectF &r, double degrees)
    {
        // An unturned shape keeps plain x and y attributes and carries no transform.
        if (degrees == 0)
            return box(r);
        // The draw:transform attribute takes the angle in radians.
        const double a = degrees * M_PI / 180;
        // The shape is turned about its top left corner at the origin and then moved, so the move
        // is the centre wanted minus the turned half-size. For a 6 x 3 cm frame at (10.5, 8.5)
        // turned by 90 degrees, the centre is (13.5, 10), the turned half-size (1.5, -3) and the
        // move (12, 13): the shape then covers x 12 to 15 and y 7 to 13, about the same centre.
        const double x = r.center().x() - (r.width() / 2 * std::cos(a) + r.height() / 2 * std::sin(a));
        const double y
            = r.center().y() - (-r.width() / 2 * std::sin(a) + r.height() / 2 * std::cos(a));
        // The order inside the transform matters: rotate first, then translate. The other way
        // round, the move itself would be turned about the page's corner.
        return QStringLiteral("svg:width=\"%1\" svg:height=\"%2\" draw:transform=\"rotate (%3) "
                              "translate (%4 %5)\"")
            .arg(cm(r.width()), cm(r.height()))
            .arg(a, 0, 'f', 6)
            .arg(cm(x), cm(y));
    }

    // The style is a name returned by the Writer. Shapes are appended to xml, so a later shape is
    // painted over an earlier one.
    void rect(const QRectF &r, const QString &style, double degrees = 0)
    {
        xml += QStringLiteral("<draw:rect draw:style-name=\"%1\" %2/>").arg(style, placed(r, degrees));
    }

    // The rectangle is the box around the ellipse, taken before any turn.
    void ellipse(const QRectF &r, const QString &style, double degrees = 0)
    {
        xml += QStringLiteral("<draw:ellipse draw:style-name=\"%1\" %2/>")
                   .arg(style, placed(r, degrees));
    }

    // "round-rectangle", "isosceles-triangle", "right-triangle", "diamond" ...
    void custom(const QString &type, const QRectF &r, const QString &style, double degrees = 0,
                bool mirrored = false)
    {
        // The outline is chosen by its preset name, so no path is written. The mirror attribute is
        // added only when asked for; the turn comes from placed(), as for the other shapes.
        xml += QStringLiteral("<draw:custom-shape draw:style-name=\"%1\" %2><draw:enhanced-geometry "
                              "svg:viewBox=\"0 0 21600 21600\" draw:type=\"%3\"%4/>"
                              "</draw:custom-shape>")
                   .arg(style, placed(r, degrees), type,
                        mirrored ? QStringLiteral(" draw:mirror-horizontal=\"true\"") : QString());
    }

    // Lines give their two end points instead of a box, so they do not go through placed() and are
    // turned by choosing the points.
    void line(const QPointF &from, const QPointF &to, const QString &style)
    {
        xml += QStringLiteral("<draw:line draw:style-name=\"%1\" svg:x1=\"%2\" svg:y1=\"%3\" "
                              "svg:x2=\"%4\" svg:y2=\"%5\"/>")
                   .arg(style, cm(from.x()), cm(from.y()), cm(to.x()), cm(to.y()));
    }

    // The picture fills the rectangle whatever its own ratio is, so the caller has to give a
    // matching one to avoid distortion.
    void picture(const QRectF &r, const QByteArray &png)
    {
        xml += QStringLiteral("<draw:frame draw:style-name=\"%1\" %2><draw:image><office:binary-data>"
                              "%3</office:binary-data></draw:image></draw:frame>")
                   .arg(w.graphic(QStringLiteral("draw:stroke=\"none\" draw:fill=\"none\"")),
                        box(r), QString::fromLatin1(png.toBase64()));
    }

    // Shapes added between beginGroup() and endGroup() become one group. The calls must come in
    // pairs, or the page's XML is not well formed.
    void beginGroup() { xml += QStringLiteral("<draw:g>"); }
    void endGroup() { xml += QStringLiteral("</draw:g>"); }

    // Text with its look, as the callers give it. Only text and colour go on into the recorded
    // Run; size and weight end up in the text style.
    struct Span
    {
        QString text;
        QColor color;
        double points = 20;
        bool bold = false;
    };

    // A text box; anchor "top", "middle" or "bottom", align "start", "center" or "end".
    void textBox(const QRectF &r, const QList<QList<Span>> &paragraphs, const QString &align,
                 const QString &anchor, const QColor &fill = QColor())
    {
        // Growing is off in both directions and wrapping is on, so the box keeps the rectangle
        // that is recorded for it. The inner fill string has its colour put in before it becomes
        // an argument of the outer one.
        const QString style = w.graphic(
            QStringLiteral("%1 draw:stroke=\"none\" draw:textarea-vertical-align=\"%2\" "
                           "draw:auto-grow-height=\"false\" draw:auto-grow-width=\"false\" "
                           "fo:min-height=\"0cm\" fo:wrap-option=\"wrap\"")
                .arg(fill.isValid() ? QStringLiteral("draw:fill=\"solid\" draw:fill-color=\"%1\"")
                                          .arg(fill.name())
                                    : QStringLiteral("draw:fill=\"none\""),
                     anchor));
        // One paragraph style serves all paragraphs of the box, so they share their alignment.
        const QString para = w.paragraph(align);
        // spansXml() adds the runs to this frame while it builds the XML. The frame is copied into
        // frames after the loop, since runs added later would not reach the copy.
        TextFrame frame{r, {}};
        QString body;
        for (const QList<Span> &spans : paragraphs)
            body += QStringLiteral("<text:p text:style-name=\"%1\">%2</text:p>")
                        .arg(para, spansXml(spans, frame));
        frames.append(frame);
        xml += QStringLiteral("<draw:frame draw:style-name=\"%1\" draw:text-style-name=\"%2\" %3>"
                              "<draw:text-box>%4</draw:text-box></draw:frame>")
                   .arg(style, para, box(r), body);
    }

    void title(const QList<Span> &spans)
    {
        // The same rectangle as the master's title placeholder in Writer::document().
        const QRectF r(1.4, 0.6, 25.2, 2.6);
        TextFrame frame{r, {}};
        // Built before frames.append(), because this call is what fills the frame's runs.
        const QString body = spansXml(spans, frame);
        frames.append(frame);
        xml += QStringLiteral("<draw:frame presentation:style-name=\"%1\" %2 "
                              "presentation:class=\"title\" presentation:user-transformed=\"true\">"
                              "<draw:text-box><text:p>%3</text:p></draw:text-box></draw:frame>")
                   .arg(w.presentationStyle(QStringLiteral("Sfondo-title")), box(r), body);
    }

    // Items of the first level, each with its second-level items.
    void outline(const QList<QPair<Span, QList<Span>>> &items)
    {
        // The same rectangle as the master's outline placeholder. The whole outline is recorded as
        // one frame, without a position for each item.
        const QRectF r(1.4, 3.7, 25.2, 10.4);
        TextFrame frame{r, {}};
        QString body;
        for (const auto &item : items) {
            // The second level is built first because it has to be nested inside its parent's list
            // item. This is why its runs are recorded ahead of the parent's.
            QString inner;
            for (const Span &sub : item.second)
                inner += QStringLiteral("<text:list-item><text:p>%1</text:p></text:list-item>")
                             .arg(spansXml({sub}, frame));
            // An item without second-level entries gets no nested list at all, rather than an
            // empty one that could show as a blank bullet.
            body += QStringLiteral("<text:list-item><text:p>%1</text:p>%2</text:list-item>")
                        .arg(spansXml({item.first}, frame),
                             inner.isEmpty() ? QString()
                                             : QStringLiteral("<text:list>%1</text:list>").arg(inner));
        }
        frames.append(frame);
        xml += QStringLiteral("<draw:frame presentation:style-name=\"%1\" %2 "
                              "presentation:class=\"outline\" presentation:user-transformed=\"true\">"
                              "<draw:text-box><text:list text:style-name=\"Elenco\">%3</text:list>"
                              "</draw:text-box></draw:frame>")
                   .arg(w.presentationStyle(QStringLiteral("Sfondo-outline1")), box(r), body);
    }

    // One cell as written in a row. A cell that spans several columns appears once; table() adds
    // the covered cells itself, and the row's next entry stands for the column after the span.
    struct Cell
    {
        Span span; // empty text: a cell without text
        QColor fill, border; // invalid: none
        int columns = 1; // columns spanned
    };

    // A table from r's corner: columns in cm, rows of the given height; each cell records its
    // own text frame.
    void table(const QRectF &r, const QList<double> &columns, double rowHeight,
               const QList<QList<Cell>> &rows)
    {
        // Only the corner of the rectangle is used. The size follows from the columns and rows, so
        // callers may pass 0 for width and height.
        QString body;
        for (double width : columns)
            body += QStringLiteral("<table:table-column table:style-name=\"%1\"/>")
                        .arg(w.tableStyle(QStringLiteral("table-column"),
                                          QStringLiteral("<style:table-column-properties "
                                                         "style:column-width=\"%1\"/>")
                                              .arg(cm(width))));
        // One style for all rows, since they have the same height.
        const QString rowStyle = w.tableStyle(
            QStringLiteral("table-row"),
            QStringLiteral("<style:table-row-properties style:row-height=\"%1\"/>").arg(cm(rowHeight)));
        // The running corner of the current cell, kept by hand so that each cell's frame can be
        // recorded; the XML holds widths and heights but no cell positions.
        double y = r.y();
        for (const QList<Cell> &row : rows) {
            body += QStringLiteral("<table:table-row table:style-name=\"%1\">").arg(rowStyle);
            double x = r.x();
            int c = 0;
            for (const Cell &cell : row) {
                // Adds up the columns the cell spans and stops at the last one. With columns of 7,
                // 6 and 6 cm, a first cell over two columns is 13 cm wide, and the next starts 13
                // cm from the table's edge.
                double width = 0;
                for (int k = c; k < c + cell.columns && k < columns.size(); ++k)
                    width += columns[k];
                // The border belongs to the paragraph properties of the cell style, the fill to
                // its graphic properties. An invalid border colour leaves that element out.
                const QString properties
                    = QStringLiteral("<style:graphic-properties %1/>%2")
                          .arg(cell.fill.isValid()
                                   ? QStringLiteral("draw:fill=\"solid\" draw:fill-color=\"%1\"")
                                         .arg(cell.fill.name())
                                   : QStringLiteral("draw:fill=\"none\""),
                               cell.border.isValid()
                                   ? QStringLiteral("<style:paragraph-properties "
                                                    "fo:border=\"0.06cm solid %1\"/>")
                                         .arg(cell.border.name())
                                   : QString());
                TextFrame frame{QRectF(x, y, width, rowHeight), {}};
                // A cell without text gets no text style and leaves the frame without runs, so the
                // test below does not record it. It still takes its place in the table.
                const QString text = cell.span.text.isEmpty() ? QString() : spansXml({cell.span}, frame);
                if (!frame.runs.isEmpty())
                    frames.append(frame);
                body += QStringLiteral("<table:table-cell table:style-name=\"%1\"%2><text:p>%3"
                                       "</text:p></table:table-cell>")
                            .arg(w.tableStyle(QStringLiteral("table-cell"), properties),
                                 cell.columns > 1
                                     ? QStringLiteral(" table:number-columns-spanned=\"%1\"")
                                           .arg(cell.columns)
                                     : QString(),
                                 text);
                // ODF wants a covered cell for each further column of a span, so that all rows
                // count the same number of columns: a span of 2 adds one.
                for (int k = 1; k < cell.columns; ++k)
                    body += QStringLiteral("<table:covered-table-cell/>");
                // Both move on by the whole span, so the next cell's width is looked up from the
                // right column.
                c += cell.columns;
                x += width;
            }
            body += QStringLiteral("</table:table-row>");
            y += rowHeight;
        }
        // The outer frame gets the true size of the table: columns of 7, 6 and 6 cm and three rows
        // of 2.2 cm give 19 x 6.6 cm.
        double width = 0;
        for (double c : columns)
            width += c;
        xml += QStringLiteral("<draw:frame draw:style-name=\"%1\" %2><table:table>%3</table:table>"
                              "</draw:frame>")
                   .arg(w.graphic(QStringLiteral("draw:stroke=\"none\" draw:fill=\"none\"")),
                        box(QRectF(r.x(), r.y(), width, rowHeight * rows.size())), body);
    }

    // A chart as LibreOffice keeps one inside a page: a chart document of its own, with its
    // values in a local table (categories in column A, a column per series, names in row 1).
    void chart(const ChartInfo &c)
    {
        // Series 0 is column B, because A holds the categories. One letter is enough for 25
        // series, B to Z; more would need a two-letter form.
        const auto column = [](qsizetype i) { return QString(QChar(u'B' + int(i))); };
        // The last row of the table: row 1 holds the series names, so three categories end in row
        // 4.
        const int last = int(c.categories.size()) + 1;
        // Fill and line get the same colour, so one style suits bars and areas as well as lines.
        const auto graphic = [](const QString &name, const QColor &color) {
            return QStringLiteral("<style:style style:name=\"%1\" style:family=\"chart\">"
                                  "<style:graphic-properties draw:fill=\"solid\" "
                                  "draw:fill-color=\"%2\" draw:stroke=\"solid\" "
                                  "svg:stroke-color=\"%2\" svg:stroke-width=\"0.08cm\"/>"
                                  "</style:style>")
                .arg(name, color.name());
        };
        // The style of the whole plot area. In ODF chart:vertical="true" stands for a vertical
        // category axis, which makes the bars lie flat, so it follows the horizontal flag.
        QString styles = QStringLiteral("<style:style style:name=\"area\" style:family=\"chart\">"
                                        "<style:chart-properties chart:stacked=\"%1\" "
                                        "chart:vertical=\"%2\"/></style:style>")
                             .arg(c.stacked ? QStringLiteral("true") : QStringLiteral("false"),
                                  c.horizontal ? QStringLiteral("true") : QStringLiteral("false"));
        QString series;
        for (qsizetype i = 0; i < c.series.size(); ++i) {
            styles += graphic(QStringLiteral("serie%1").arg(i), c.series[i].color);
            QString points;
            // Each series refers to the same slice styles punto0, punto1 and so on. They are
            // defined during the first series only, so that no style name is defined twice.
            for (qsizetype k = 0; k < c.pointColors.size(); ++k) {
                if (i == 0)
                    styles += graphic(QStringLiteral("punto%1").arg(k), c.pointColors[k]);
                points += QStringLiteral("<chart:data-point chart:style-name=\"punto%1\"/>").arg(k);
            }
            // The addresses point into the local table. For the first series and three categories
            // the values are $B$2 to $B$4 and the name is in $B$1. The points go in last.
            series += QStringLiteral("<chart:series chart:style-name=\"serie%1\" "
                                     "chart:values-cell-range-address=\"local-table.$%2$2:.$%2$%3\" "
                                     "chart:label-cell-address=\"local-table.$%2$1\">%4"
                                     "</chart:series>")
                          .arg(i)
                          .arg(column(i))
                          .arg(last)
                          .arg(points);
        }
        // A text cell of the local table. Names of series and categories are escaped here, so
        // callers pass them plain.
        const auto cell = [](const QString &text) {
            return QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1"
                                  "</text:p></table:table-cell>")
                .arg(escaped(text));
        };
        // The row of names starts with an empty corner cell above the categories; without it each
        // name would stand one column too far left.
        QString header = QStringLiteral("<table:table-cell><text:p/></table:table-cell>");
        for (const ChartSeries &s : c.series)
            header += cell(s.name);
        QString rows;
        // One row for each category, with the value of each series in the same order as the names
        // in the header.
        for (qsizetype k = 0; k < c.categories.size(); ++k) {
            rows += QStringLiteral("<table:table-row>") + cell(c.categories[k]);
            for (const ChartSeries &s : c.series) {
                // value(k) gives 0 where a series is shorter than the categories. Fifteen
                // significant digits keep ordinary decimals exact in the text. Both the attribute
                // and the visible text take this string.
                const QString v = QString::number(s.values.value(k), 'g', 15);
                rows += QStringLiteral("<table:table-cell office:value-type=\"float\" "
                                       "office:value=\"%1\"><text:p>%1</text:p></table:table-cell>")
                            .arg(v);
            }
            rows += QStringLiteral("</table:table-row>");
        }
        // The table sits inside the chart element, after the plot area: elsewhere LibreOffice
        // keeps the chart and drops its values.
        const QString table
            = QStringLiteral("<table:table table:name=\"local-table\"><table:table-header-columns>"
                             "<table:table-column/></table:table-header-columns><table:table-columns>"
                             "<table:table-column table:number-columns-repeated=\"%1\"/>"
                             "</table:table-columns><table:table-header-rows><table:table-row>%2"
                             "</table:table-row></table:table-header-rows><table:table-rows>%3"
                             "</table:table-rows></table:table>")
                  .arg(QString::number(std::max<qsizetype>(1, c.series.size())), header, rows);
        // The chart document inside the frame has a size of its own, set to the frame's so that
        // the chart is not scaled.
        const QString size
            = QStringLiteral("svg:width=\"%1\" svg:height=\"%2\"").arg(cm(c.cm.width()), cm(c.cm.height()));
        // One arg() call takes nine strings at most, so the table, marker %10, goes in with a
        // second call. That call fills the lowest marker left, so titles and series must bring no
        // marker of their own. With three series and three categories the plot's range is $A$1 to
        // $D$4; with no series the last column falls back to B.
        xml += QStringLiteral(
                   "<draw:frame draw:style-name=\"%1\" %2><draw:object><office:document "
                   "office:mimetype=\"application/vnd.oasis.opendocument.chart\" "
                   "office:version=\"1.3\"><office:automatic-styles>%3</office:automatic-styles>"
                   "<office:body><office:chart><chart:chart %4 chart:class=\"chart:%5\">"
                   "<chart:title><text:p>%6</text:p></chart:title>"
                   "<chart:legend chart:legend-position=\"bottom\"/>"
                   "<chart:plot-area chart:style-name=\"area\" "
                   "table:cell-range-address=\"local-table.$A$1:.$%7$%8\" "
                   "chart:data-source-has-labels=\"both\">"
                   "<chart:axis chart:dimension=\"x\" chart:name=\"primary-x\"><chart:categories "
                   "table:cell-range-address=\"local-table.$A$2:.$A$%8\"/></chart:axis>"
                   "<chart:axis chart:dimension=\"y\" chart:name=\"primary-y\"/>%9"
                   "</chart:plot-area>%10</chart:chart></office:chart></office:body>"
                   "</office:document></draw:object></draw:frame>")
                   .arg(w.graphic(QStringLiteral("draw:stroke=\"none\" draw:fill=\"none\"")),
                        box(c.cm), styles, size, c.kind, escaped(c.title),
                        column(std::max<qsizetype>(0, c.series.size() - 1)), QString::number(last),
                        series)
                   .arg(table);
        // Recorded as given, so a test can compare the values, names and colours with what the
        // converted deck holds.
        charts.append(c);
    }

    // The shapes so far, in painting order. slideOf() passes this to Writer::addPage() when the
    // page is complete.
    QString xml;
    // One entry for each text box, title or outline, and one for each table cell that has text.
    QList<TextFrame> frames;
    QList<ChartInfo> charts;

private:
    // Does two things at once: returns the XML of the spans and adds them as runs to the frame.
    // The XML gets the escaped text, the frame the plain one. Calling it twice for the same spans
    // would record them twice.
    QString spansXml(const QList<Span> &spans, TextFrame &frame)
    {
        QString out;
        for (const Span &s : spans) {
            out += QStringLiteral("<text:span text:style-name=\"%1\">%2</text:span>")
                       .arg(w.textStyle(s.color, s.points, s.bold), escaped(s.text));
            frame.runs.append({s.text, s.color});
        }
        return out;
    }

    // Shared by all pages of a deck, so that style names stay unique across them.
    Writer &w;
};

// Text colours: dark and saturated, never those of the pale grounds they sit on.
inline QColor ink(int i)
{
    // Eight colours, so neighbouring numbers differ and up to eight runs numbered in a row can be
    // told apart by colour alone.
    static const QList<QColor> inks{QColor(0xB0, 0x1E, 0x1E), QColor(0x1E, 0x6B, 0x2E),
                                    QColor(0x1F, 0x3F, 0xA0), QColor(0x7A, 0x1F, 0x8C),
                                    QColor(0xC0, 0x5A, 0x00), QColor(0x0B, 0x6E, 0x6E),
                                    QColor(0x5A, 0x3A, 0x12), QColor(0xA0, 0x10, 0x60)};
    // Wraps around, so ink(8) is ink(0). The index must not be negative, since % would then give a
    // negative position in the list.
    return inks[i % inks.size()];
}

// The charts of the chart deck's page `v`: two to a page, every kind LibreOffice saves as a
// chart the renderer draws. Each bar chart's first series holds 100 and 55.
inline QList<ChartInfo> chartsOf(int v)
{
    const QList<QString> months{QStringLiteral("Gennaio"), QStringLiteral("Febbraio"),
                                QStringLiteral("Marzo")};
    // The three series share the months and differ in values and colour, so a test can tell from
    // the picture or the data which one it has found.
    const ChartSeries offerte{QStringLiteral("Offerte"), {100, 55, 30}, QColor(0xC0, 0x39, 0x2B)};
    const ChartSeries presenze{QStringLiteral("Presenze"), {40, 80, 20}, QColor(0x2E, 0x86, 0xC1)};
    const ChartSeries coro{QStringLiteral("Coro"), {25, 45, 70}, QColor(0x1E, 0x84, 0x49)};
    const QList<QColor> slices{QColor(0x8E, 0x44, 0xAD), QColor(0x16, 0xA0, 0x85),
                               QColor(0xD3, 0x54, 0x00)};
    // Two equal halves: the left one ends at 13.6 cm, the right one starts at 14.4 and ends at 27,
    // leaving 1 cm to the page's edge.
    const QRectF left(1, 1, 12.6, 13.5), right(14.4, 1, 12.6, 13.5);
    // The chart deck has four pages, numbered 0 to 3, so each case is used once there. Other
    // numbers wrap around.
    switch (v % 4) {
    case 0:
        // The fields follow ChartInfo's order: frame, class, stacked, horizontal, title,
        // categories, series, slice colours. The stacked chart on the right reaches 100 + 40 = 140
        // in the first month, the one beside it 100.
        return {{left, QStringLiteral("bar"), false, false, QStringLiteral("Colonne affiancate"),
                 months, {offerte, presenze, coro}, {}},
                {right, QStringLiteral("bar"), true, false, QStringLiteral("Colonne in pila"),
                 months, {offerte, presenze}, {}}};
    case 1:
        // A single series on the left, lying flat, so its longest bar is the 100 of the first
        // category.
        return {{left, QStringLiteral("bar"), false, true, QStringLiteral("Barre orizzontali"),
                 months, {offerte}, {}},
                {right, QStringLiteral("line"), false, false, QStringLiteral("Linee"), months,
                 {offerte, presenze}, {}}};
    case 2:
        // The pie is the one chart here with slice colours. Its values 100, 55 and 30 add up to
        // 185, so the first slice takes a little over half of it.
        return {{left, QStringLiteral("area"), false, false, QStringLiteral("Area"), months,
                 {offerte}, {}},
                {right, QStringLiteral("circle"), false, false, QStringLiteral("Torta"), months,
                 {offerte}, slices}};
    default:
        // The ring uses another series than the pie, 40, 80 and 20, so here the second slice is
        // the largest. The right chart is both stacked and lying flat: its first bar reaches 100 +
        // 25 = 125.
        return {{left, QStringLiteral("ring"), false, false, QStringLiteral("Ciambella"), months,
                 {presenze}, slices},
                {right, QStringLiteral("bar"), true, true, QStringLiteral("Barre in pila"), months,
                 {offerte, coro}, {}}};
    }
}

// The kinds of slide; `v` varies sizes, places and colours so that no two pages are alike.
inline SlideInfo slideOf(Writer &w, int kind, int v)
{
    // Gathers this page's shapes. Styles go into the Writer at once, the shapes only with
    // addPage() at the end.
    Page page(w);
    SlideInfo info;
    QString background; // empty: the master's
    // Kinds lie 31 seeds apart, so no two pages of different kinds share a seed while v stays
    // below 31; the mixed deck goes up to 29. Kind 3 with v = 2 gives 1095.
    QRandomGenerator random(quint32(1000 + kind * 31 + v));
    // Each call takes the next number of the page's sequence. Adding, removing or moving a call
    // therefore changes the colours of the shapes after it.
    const auto hue = [&](int s, int l) {
        return QColor::fromHsl(int(random.bounded(360)), s, l);
    };
    // Moves some shapes by 0 to 2.4 cm in steps of 0.6; it repeats after five values of v.
    const double shift = (v % 5) * 0.6;
    switch (kind) {
    case 0: { // rectangles and ellipses: fills and outlines of several widths
        info.what = QStringLiteral("rettangoli ed ellissi, contorni");
        page.rect({1.5 + shift, 1.5, 7, 4.5}, w.fill(hue(180, 120)));
        page.rect({10, 1.5 + shift, 7, 4.5},
                  w.fill(hue(160, 170), Writer::stroke(QColor(0x20, 0x20, 0x20), 0.1)));
        page.ellipse({19, 1.5, 7, 4.5}, w.fill(hue(200, 110), Writer::stroke(hue(200, 60), 0.35)));
        // Half the shift, since the disc is near the foot: at most it ends at 8 + 1.2 + 5 = 14.2
        // cm, still above the master's bar at 15.2.
        page.ellipse({2, 8 + shift / 2, 5, 5}, w.fill(hue(180, 150)));
        // No fill, so the ground has to show through inside the thick outline.
        page.rect({9, 8.5, 8, 4},
                  w.graphic(QStringLiteral("draw:fill=\"none\" ")
                            + Writer::stroke(hue(200, 70), 0.6)));
        page.ellipse({19.5, 8, 6, 5.5}, w.graphic(QStringLiteral("draw:fill=\"none\" ")
                                                  + Writer::stroke(hue(200, 90), 0.2)));
        break;
    }
    case 1: { // preset outlines, mirrored and turned shapes, lines
        info.what = QStringLiteral("forme predefinite, ruotate e specchiate, linee");
        page.custom(QStringLiteral("round-rectangle"), {1.5, 1.2 + shift, 7, 4},
                    w.fill(hue(170, 130)));
        page.custom(QStringLiteral("isosceles-triangle"), {10.5, 1.2, 6, 5},
                    w.fill(hue(170, 110), Writer::stroke(QColor(0x30, 0x30, 0x30), 0.08)));
        // The 0 for the angle is written out to reach the last argument, which mirrors the
        // triangle without turning it.
        page.custom(QStringLiteral("right-triangle"), {19, 1.2, 6, 5}, w.fill(hue(190, 120)), 0,
                    true);
        page.custom(QStringLiteral("diamond"), {2, 7.5, 6, 6}, w.fill(hue(180, 140)));
        // The angle grows with the page number: 30 degrees for v = 0, 37 for v = 1.
        page.rect({10.5, 8.5, 6, 3}, w.fill(hue(180, 120)), 30 + v * 7);
        // A negative angle turns clockwise. On even pages the shape is mirrored as well, so the
        // two effects are seen both together and apart.
        page.custom(QStringLiteral("right-triangle"), {19.5, 7.8, 5, 5}, w.fill(hue(190, 100)),
                    -20, v % 2 == 0);
        page.line({1, 14.5}, {27, 14.5}, w.graphic(Writer::stroke(hue(200, 60), 0.05)));
        page.line({9, 7}, {18, 14}, w.graphic(Writer::stroke(hue(200, 60), 0.25)));
        page.line({26.5, 7}, {18.5, 14}, w.graphic(Writer::stroke(hue(200, 60), 0.5)));
        break;
    }
    case 2: { // gradient fills and a group
        info.what = QStringLiteral("sfumature lineari, gruppo");
        page.rect({1.5, 1.5, 8, 5}, w.graphic(QStringLiteral("draw:fill=\"gradient\" "
                                                             "draw:fill-gradient-name=\"%1\" "
                                                             "draw:stroke=\"none\"")
                                                  .arg(w.gradient(hue(200, 90), hue(200, 200), 0))));
        page.ellipse({11, 1.5, 7, 5},
                     w.graphic(QStringLiteral("draw:fill=\"gradient\" draw:fill-gradient-name=\"%1\" "
                                              "draw:stroke=\"none\"")
                                   .arg(w.gradient(hue(200, 80), hue(200, 190), 90))));
        // The angle goes through 45, 90 and 135 degrees as v grows, next to the fixed 0 and 90 of
        // the two shapes before it.
        page.rect({19.5, 1.5, 7, 5},
                  w.graphic(QStringLiteral("draw:fill=\"gradient\" draw:fill-gradient-name=\"%1\" ")
                                .arg(w.gradient(hue(200, 210), hue(200, 70), 45 + 45 * (v % 3)))
                            + Writer::stroke(QColor(0x20, 0x20, 0x20), 0.05)));
        // The rectangle and the ellipse overlap, from 7 to 9 cm before the shift, so the painting
        // order inside the group can be seen.
        page.beginGroup();
        page.rect({3 + shift, 8.5, 6, 4.5}, w.fill(hue(180, 120)));
        page.ellipse({7 + shift, 9.5, 5, 4}, w.fill(hue(180, 160)));
        page.custom(QStringLiteral("diamond"), {12 + shift, 8.5, 4, 5}, w.fill(hue(180, 100)));
        page.endGroup();
        // A turned shape with a gradient. The angle is v * 11 taken modulo 40: 22 degrees for v =
        // 2, 4 for v = 4.
        page.custom(QStringLiteral("isosceles-triangle"), {19.5, 8, 6, 5.5},
                    w.graphic(QStringLiteral("draw:fill=\"gradient\" draw:fill-gradient-name=\"%1\" "
                                             "draw:stroke=\"none\"")
                                  .arg(w.gradient(hue(200, 120), hue(200, 200), 0))),
                    v * 11 % 40);
        break;
    }
    case 3: { // pictures on a plain background
        info.what = QStringLiteral("immagini incorporate su fondo colorato");
        // A light colour of the page's own, put over the master's ground by the page style.
        background = QStringLiteral("draw:fill=\"solid\" draw:fill-color=\"%1\"")
                         .arg(hue(60, 225).name());
        // The three pictures of a page take seeds v * 3 + 1 to v * 3 + 3, so the next page begins
        // with a new one. The frames keep the 1.6 ratio of the 320 x 200 px pictures: 11 / 6.875 =
        // 1.6.
        page.picture({1.5, 1.5, 11, 6.875}, photoPng(v * 3 + 1));
        page.picture({14 + shift, 2, 12, 7.5}, photoPng(v * 3 + 2));
        page.picture({4, 9.5, 8, 5}, photoPng(v * 3 + 3));
        page.rect({15, 11, 10, 3}, w.fill(hue(170, 110)));
        break;
    }
    case 4: { // a picture as the page's background
        info.what = QStringLiteral("immagine come sfondo della pagina");
        // The picture is made at 480 x 270 px, the page's 16:9, so stretching it over the page
        // does not distort it. Seeds from 100 on stay clear of those of the picture slides.
        background = QStringLiteral("draw:fill=\"bitmap\" draw:fill-image-name=\"%1\" "
                                    "style:repeat=\"stretch\"")
                         .arg(w.fillImage(photoPng(100 + v, 480, 270)));
        page.ellipse({2, 2, 8, 8}, w.fill(QColor(255, 255, 255), Writer::stroke(hue(200, 50), 0.2)));
        page.rect({16 + shift, 6, 9, 6}, w.fill(hue(150, 80)));
        break;
    }
    case 5: { // a gradient background
        info.what = QStringLiteral("sfumatura come sfondo della pagina");
        // The angle alternates between 0 and 90 degrees from one page number to the next.
        background = QStringLiteral("draw:fill=\"gradient\" draw:fill-gradient-name=\"%1\"")
                         .arg(w.gradient(hue(120, 230), hue(120, 150), 90 * (v % 2)));
        page.custom(QStringLiteral("round-rectangle"), {3, 3, 9, 9}, w.fill(hue(180, 90)));
        page.ellipse({15 + shift, 4, 9, 7}, w.fill(hue(180, 200)));
        break;
    }
    case 6: { // title and outline placeholders, two levels
        info.what = QStringLiteral("titolo ed elenco a due livelli");
        info.text = true;
        page.title({{QStringLiteral("Annunci della settimana %1").arg(v + 1), ink(v), 40, true}});
        // Sizes are 28 pt for the first level and 22 pt for the second, as in the master's outline
        // styles. The third item has no second level, which covers the branch without a nested
        // list. Each run has its own ink.
        page.outline({{{QStringLiteral("Prove del coro giovedì"), ink(v + 1), 28},
                       {{QStringLiteral("alle 20:30 in sala"), ink(v + 2), 22},
                        {QStringLiteral("portare gli spartiti"), ink(v + 3), 22}}},
                      {{QStringLiteral("Cena comunitaria"), ink(v + 4), 28},
                       {{QStringLiteral("iscrizioni entro domenica"), ink(v + 5), 22}}},
                      {{QStringLiteral("Ritiro di primavera"), ink(v + 6), 28}, {}}});
        break;
    }
    case 7: { // text boxes: runs in their own colours, sizes and weights; aligned and anchored
        info.what = QStringLiteral("caselle di testo: allineamenti e ancoraggi");
        info.text = true;
        const QStringList aligns{QStringLiteral("start"), QStringLiteral("center"),
                                 QStringLiteral("end")};
        const QStringList anchors{QStringLiteral("top"), QStringLiteral("middle"),
                                  QStringLiteral("bottom")};
        // Three columns of boxes, starting at 1, 10 and 19 cm and 8.2 cm wide, in two rows.
        for (int i = 0; i < 3; ++i) {
            // Alignment moves on with the page number while the anchor stays with the column, so
            // three pages in a row show all nine pairs in the upper row. For v = 1 the columns are
            // center with top, end with middle and start with bottom.
            const int a = (i + v) % 3;
            page.textBox({1.0 + i * 9, 1.2, 8.2, 6},
                         {{{QStringLiteral("Grazia"), ink(i + v), 24, true},
                           {QStringLiteral(" e pace"), ink(i + v + 3), 18, false}},
                          {{QStringLiteral("a voi"), ink(i + v + 5), 20, false}}},
                         aligns[a], anchors[i], QColor(0xF6, 0xF1, 0xE4));
            // The lower box moves both choices on by one, so it differs from the box above it in
            // alignment and in anchor.
            page.textBox({1.0 + i * 9, 8.2, 8.2, 6},
                         {{{QStringLiteral("Salmo %1").arg(23 + i + v), ink(i + v + 1), 28, true}},
                          {{QStringLiteral("Il Signore"), ink(i + v + 2), 18, false},
                           {QStringLiteral(" è il mio pastore"), ink(i + v + 4), 16, true}}},
                         aligns[(a + 1) % 3], anchors[(i + 1) % 3], QColor(0xE8, 0xF0, 0xE8));
        }
        break;
    }
    case 8: { // text over shapes and a picture, title over a coloured page
        info.what = QStringLiteral("testo su forme e immagine");
        info.text = true;
        background = QStringLiteral("draw:fill=\"solid\" draw:fill-color=\"#fdf6e3\"");
        page.title({{QStringLiteral("Benvenuti"), ink(v + 2), 40, true},
                    {QStringLiteral(" a tutti"), ink(v + 3), 32, false}});
        page.picture({1.5, 4, 10, 6.25}, photoPng(200 + v));
        // The coloured shape has to come before the text box, which has the same rectangle and no
        // fill: the text is then seen on the shape. In the other order the shape would cover it.
        page.rect({13, 4, 13.5, 6}, w.fill(QColor(0xDD, 0xE8, 0xF5)));
        page.textBox({13, 4, 13.5, 6},
                     {{{QStringLiteral("Culto alle 10:30"), ink(v + 4), 26, true}},
                      {{QStringLiteral("segue il pranzo"), ink(v + 5), 20, false}}},
                     QStringLiteral("center"), QStringLiteral("middle"));
        page.textBox({1.5, 11, 25, 3},
                     {{{QStringLiteral("«Venite a me, voi tutti»"), ink(v + 6), 22, false},
                       {QStringLiteral(" Matteo 11,28"), ink(v + 7), 16, true}}},
                     QStringLiteral("end"), QStringLiteral("bottom"));
        break;
    }
    case 9: {
        info.what = QStringLiteral("tabella");
        info.text = true;
        using Cell = Page::Cell;
        const QColor line(0x40, 0x40, 0x40);
        // Shortens the cells below. The number picks the ink; the eight cells use 0 to 7, so each
        // has a different colour. The literals hold accented letters, so they are read as UTF-8.
        const auto text = [&](const char *t, int i, bool bold = false) {
            return Page::Span{QString::fromUtf8(t), ink(v + i), 18, bold};
        };
        // The middle row joins its first two columns, and the last row mixes cells with and
        // without fill and border. The zero width and height are not used by table().
        page.table({2 + shift, 3, 0, 0}, {7, 6, 6}, 2.2,
                   {{Cell{text("Giorno", 0, true), QColor(0xDD, 0xE8, 0xF5), line},
                     Cell{text("Ora", 1, true), QColor(0xDD, 0xE8, 0xF5), line},
                     Cell{text("Luogo", 2, true), QColor(0xDD, 0xE8, 0xF5), line}},
                    {Cell{text("Domenica e festivi", 3), QColor(0xFF, 0xF4, 0xD6), line, 2},
                     Cell{text("Chiesa", 4), QColor(), line}},
                    {Cell{text("Mercoledì", 5), QColor(0xE8, 0xF5, 0xE0), QColor()},
                     Cell{text("20:30", 6), QColor(0xE8, 0xF5, 0xE0), line},
                     Cell{text("Sala", 7), QColor(), QColor()}}});
        break;
    }
    case 10: {
        info.what = QStringLiteral("grafici");
        info.chart = true;
        // Both charts of the page go in as frames of their own, each with its own data table.
        for (const ChartInfo &chart : chartsOf(v))
            page.chart(chart);
        break;
    }
    }
    // The page is complete here, so its style and shapes can go to the Writer. With an empty
    // background the style carries no fill, and the master's ground shows.
    w.addPage(w.pageStyle(background), page.xml);
    info.frames = page.frames;
    info.charts = page.charts;
    return info;
}

// The mixed deck draws from the first nine kinds.
constexpr int slideKinds = 9;

// The decks: shapes, pictures and backgrounds, text, tables, charts, and the 30 slides that mix
// the first nine kinds.
inline QList<DeckInfo> writeDecks(const QString &folder, QString *error = nullptr)
{
    // The kinds of slide for each deck, in page order. The place in the list is also passed to
    // slideOf() as v, so equal kinds in one deck, such as the two tables, still come out
    // different.
    const QList<QPair<QString, QList<int>>> plan{
        {QStringLiteral("forme"), {0, 1, 2}},
        {QStringLiteral("immagini"), {3, 4, 5}},
        {QStringLiteral("testo"), {6, 7, 8}},
        {QStringLiteral("tabelle"), {9, 9}},
        {QStringLiteral("grafici"), {10, 10, 10, 10}},
        {QStringLiteral("misto"), [] {
             QList<int> kinds;
             // Steps of four through nine kinds give 0, 4, 8, 3, 7, 2, 6, 1, 5 and then start
             // again. Four and nine share no factor, so each nine pages hold all the kinds; the 30
             // pages show kinds 0, 4 and 8 four times and the others three times.
             for (int i = 0; i < 30; ++i)
                 kinds.append((i * 4) % slideKinds);
             return kinds;
         }()}};
    QList<DeckInfo> decks;
    // A folder that cannot be made shows up below, when the first file fails to open.
    QDir().mkpath(folder);
    for (const auto &[name, kinds] : plan) {
        // A new Writer for each deck, so names and page numbers start again and no styles carry
        // over.
        Writer writer;
        DeckInfo deck{name, QDir(folder).filePath(name + QStringLiteral(".fodp")), {}};
        for (int i = 0; i < kinds.size(); ++i)
            deck.slides.append(slideOf(writer, kinds[i], i));
        QFile file(deck.fodp);
        // An existing file of the same name is replaced. A failure ends the whole run with an
        // empty list, though decks written before it remain on disk.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(writer.document().toUtf8()) < 0) {
            if (error)
                *error = QStringLiteral("cannot write %1").arg(deck.fodp);
            return {};
        }
        decks.append(deck);
    }
    return decks;
}

// LibreOffice converting files, all in one call, with the profile in `profile` (a folder; a
// new one makes a fresh start). `filter` as --convert-to takes it. False with the reason.
inline bool convert(const QStringList &inputs, const QString &filter, const QString &outdir,
                    const QString &profile, QString *error, int timeoutMs = 900000)
{
    // Looked up on the PATH, so a missing LibreOffice is reported before any process is started.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        if (error)
            *error = QStringLiteral("soffice is not installed");
        return false;
    }
    QProcess process;
    // Error output joins the normal output, so the readAll() calls below put both into the reason.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The profile goes in as a file URL, so the folder must be given as an absolute path. A
    // profile of its own keeps the run apart from a LibreOffice the user has open. The input files
    // come last, after all the options.
    process.start(soffice, QStringList{QStringLiteral("--headless"),
                                       QStringLiteral("-env:UserInstallation=")
                                           + QUrl::fromLocalFile(profile).toString(),
                                       QStringLiteral("--convert-to"), filter,
                                       QStringLiteral("--outdir"), outdir}
                               + inputs);
    // This is also false when the process could not start. The limit covers all the inputs
    // together; the default is 15 minutes.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Gives the killed process up to five seconds to end, so that it is not still running when
        // the QProcess is destroyed.
        process.waitForFinished(5000);
        if (error)
            *error = QStringLiteral("soffice did not finish: ") + process.readAll();
        return false;
    }
    // The exit code means nothing after a crash, so the way the process ended is looked at first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("soffice failed: ") + process.readAll();
        return false;
    }
    return true;
}

// The target for convert(): the file extension, a colon, and LibreOffice's name for the export
// filter.
inline QString pptxFilter()
{
    return QStringLiteral("pptx:Impress MS PowerPoint 2007 XML");
}

// How alike two pages look: both at 480 px wide, blurred (Gaussian, sigma 2 px), as BT.709
// luminance; SSIM of 8 x 8 windows on a 4-px grid, averaged over the windows where either page
// is not flat (variance above 25). Two flat pages count 1.
inline double similarity(const QImage &a, const QImage &b)
{
    constexpr int width = 480;
    // Turns a picture into blurred luminance at the common size, one number for each pixel, row by
    // row. The blur hides small differences in how glyph edges are drawn, so that layout and
    // colour decide the score.
    const auto prepare = [](const QImage &source, int height) {
        // The 32-bit format lets the rows be read as QRgb below, whatever format the picture came
        // in.
        const QImage scaled = source.convertToFormat(QImage::Format_RGB32)
                                  .scaled(width, height, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
        QList<double> luma(width * height);
        for (int y = 0; y < height; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(scaled.constScanLine(y));
            for (int x = 0; x < width; ++x)
                luma[y * width + x]
                    = 0.2126 * qRed(line[x]) + 0.7152 * qGreen(line[x]) + 0.0722 * qBlue(line[x]);
        }
        // Separable Gaussian, sigma 2, radius 6; edges repeat the border pixel.
        constexpr int radius = 6;
        // Thirteen weights for the offsets -6 to 6. They are divided by their sum, so an even area
        // keeps its brightness through the blur.
        double kernel[2 * radius + 1];
        double sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += kernel[i + radius] = std::exp(-(i * i) / (2.0 * 2 * 2));
        for (double &k : kernel)
            k /= sum;
        // The horizontal pass needs a buffer of its own: written in place, it would read
        // neighbours that are already blurred. The vertical pass reads this buffer, so it can
        // write back into luma.
        QList<double> pass(luma.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                double v = 0;
                for (int i = -radius; i <= radius; ++i)
                    v += kernel[i + radius] * luma[y * width + std::clamp(x + i, 0, width - 1)];
                pass[y * width + x] = v;
            }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                double v = 0;
                for (int i = -radius; i <= radius; ++i)
                    v += kernel[i + radius] * pass[std::clamp(y + i, 0, height - 1) * width + x];
                luma[y * width + x] = v;
            }
        return luma;
    };
    // Nothing to compare gives the lowest score instead of a division by zero in the height below.
    if (a.isNull() || b.isNull() || a.width() < 1 || b.width() < 1)
        return 0;
    // The height follows the first picture, and the second is stretched to it, so both have the
    // same pixels to compare. A 1920 x 1080 page becomes 480 x 270.
    const int height = std::max(1, int(std::lround(double(a.height()) * width / a.width())));
    const QList<double> x = prepare(a, height), y = prepare(b, height);
    // The usual SSIM constants for values up to 255, about 6.5 and 58.5. They keep the quotient
    // steady where means or variances are near zero.
    constexpr double c1 = (0.01 * 255) * (0.01 * 255), c2 = (0.03 * 255) * (0.03 * 255);
    double total = 0;
    int windows = 0;
    // Windows overlap by half, and those that would reach past an edge are left out. At 480 x 270
    // there are 66 rows of 119 windows.
    for (int top = 0; top + 8 <= height; top += 4)
        for (int left = 0; left + 8 <= width; left += 4) {
            double mx = 0, my = 0;
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 8; ++i) {
                    mx += x[(top + j) * width + left + i];
                    my += y[(top + j) * width + left + i];
                }
            // The mean over the 64 pixels of the window; the deviations below need it, hence the
            // two passes.
            mx /= 64, my /= 64;
            double vx = 0, vy = 0, cov = 0;
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 8; ++i) {
                    const double dx = x[(top + j) * width + left + i] - mx;
                    const double dy = y[(top + j) * width + left + i] - my;
                    vx += dx * dx, vy += dy * dy, cov += dx * dy;
                }
            // Divided by 63, one less than the number of pixels, as for the variance of a sample.
            vx /= 63, vy /= 63, cov /= 63;
            // Leaves out windows that are flat in both pages, since large empty areas would
            // otherwise lift the score of pages that differ. A window with content in one page
            // only still counts: with equal means and variances of 400 and 0 it scores 58.5 /
            // 458.5, about 0.13.
            if (vx <= 25 && vy <= 25)
                continue;
            // Brightness agreement times structure agreement. Equal windows give 1, and a negative
            // covariance can take the result below 0.
            total += ((2 * mx * my + c1) * (2 * cov + c2))
                     / ((mx * mx + my * my + c1) * (vx + vy + c2));
            ++windows;
        }
    // With no window counted the division is avoided and the answer is 1, whatever the colours of
    // the two flat pages. The same happens when the scaled height is under 8 px.
    return windows == 0 ? 1.0 : total / windows;
}

} // namespace OfficeDecks
