/*
 * Writes songs out as an OpenLyrics document, as plain text or as a PDF book, and picks free file
 * names for them. For OpenLyrics, the groups get their verse names first, because the order line
 * comes before the lyrics and both refer to those names. The PDF goes by way of HTML: each song
 * becomes one styled block, and a text document lays out the joined blocks and prints them into a
 * save file. Nothing is kept between calls but fixed patterns and tables; the list of names
 * already given belongs to the caller.
 */
#include "content/songexport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <QXmlStreamWriter>

namespace SongExport {

// The first word of the group's name picks the letter by prefix and a trailing number is kept:
// "Ritornello 2" gives "c2". Names must be asked for in group order with one shared list, since
// earlier groups get first claim on the plain form.
QString openLyricsName(const SongGroupData &group, QStringList *given)
{
    // Text without digits, then at most one number at the end. A name of another shape, such as
    // "Strofa 2 bis", does not match; its captures are then empty and it falls to the letter "o"
    // without a number.
    static const QRegularExpression re(QStringLiteral("^\\s*([^\\d]+?)\\s*(\\d*)\\s*$"));
    static const QList<QPair<QStringList, QString>> letters = {
        {{QStringLiteral("strofa"), QStringLiteral("verse")}, QStringLiteral("v")},
        {{QStringLiteral("rit"), QStringLiteral("coro"), QStringLiteral("chorus")},
         QStringLiteral("c")},
        {{QStringLiteral("bridge"), QStringLiteral("ponte")}, QStringLiteral("b")},
        {{QStringLiteral("pre")}, QStringLiteral("p")},
        {{QStringLiteral("finale"), QStringLiteral("coda"), QStringLiteral("ending")},
         QStringLiteral("e")},
        {{QStringLiteral("intro")}, QStringLiteral("i")},
    };

    const QRegularExpressionMatch m = re.match(group.nome);
    const QString word = m.captured(1).toLower();
    const QString number = m.captured(2);
    QString letter = QStringLiteral("o");
    for (const auto &[prefixes, l] : letters) {
        const bool found = std::any_of(prefixes.cbegin(), prefixes.cend(),
                                       [&](const QString &p) { return word.startsWith(p); });
        if (found) {
            letter = l;
            break;
        }
    }
    QString base = letter + number;
    // A verse without a number counts as the first. If "Strofa" and "Strofa 1" are both present,
    // the second one met clashes on "v1" and goes on to the letters below.
    if (letter == QLatin1String("v") && number.isEmpty())
        base = QStringLiteral("v1");

    QString name = base;
    // A clash appends a letter to the base, not to the last try: "v1", then "v1a", then "v1b".
    for (char c = 'a'; given->contains(name) && c <= 'z'; ++c)
        name = base + QLatin1Char(c);
    *given << name;
    return name;
}

// The modification date is the moment of the call, so two exports of an unchanged song can differ
// in their bytes.
QByteArray toOpenLyrics(const SongData &song)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("song"));
    xml.writeDefaultNamespace(QStringLiteral("http://openlyrics.info/namespace/2009/song"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("0.9"));
    xml.writeAttribute(QStringLiteral("createdIn"), QStringLiteral("Brevano"));
    xml.writeAttribute(QStringLiteral("modifiedIn"), QStringLiteral("Brevano"));
    xml.writeAttribute(QStringLiteral("modifiedDate"),
                       QDateTime::currentDateTimeUtc().toString(Qt::ISODate));

    QStringList given;
    // Maps a group's code to its verse name. The codes must differ within the song: an insert
    // replaces the earlier entry, and both the order and the lyrics look names up here.
    QHash<QString, QString> names;
    for (const SongGroupData &g : song.gruppi)
        names.insert(g.sigla, openLyricsName(g, &given));

    xml.writeStartElement(QStringLiteral("properties"));
    xml.writeStartElement(QStringLiteral("titles"));
    xml.writeTextElement(QStringLiteral("title"), song.titolo);
    xml.writeEndElement();
    // Trimmed for the test, so that an author field holding only blanks writes no authors element.
    if (!song.autori.trimmed().isEmpty()) {
        // Commas and semicolons both part the authors: "A, B; C" writes three author elements.
        static const QRegularExpression separator(QStringLiteral("\\s*[,;]\\s*"));
        xml.writeStartElement(QStringLiteral("authors"));
        for (const QString &author : song.autori.split(separator, Qt::SkipEmptyParts))
            xml.writeTextElement(QStringLiteral("author"), author);
        xml.writeEndElement();
    }
    if (!song.copyright.isEmpty())
        xml.writeTextElement(QStringLiteral("copyright"), song.copyright);
    if (!song.ccli.isEmpty())
        xml.writeTextElement(QStringLiteral("ccliNo"), song.ccli);
    QStringList order;
    // The order is kept in group codes and translated here: with S1 named "v1" and R named "c",
    // the order S1 R S1 becomes "v1 c v1". A code that belongs to no group is left out, so the
    // order refers only to verses written below.
    for (const QString &code : song.arrangement(QString())) {
        const auto name = names.constFind(code);
        if (name != names.cend())
            order << *name;
    }
    if (!order.isEmpty())
        xml.writeTextElement(QStringLiteral("verseOrder"), order.join(QLatin1Char(' ')));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("lyrics"));
    for (const SongGroupData &g : song.gruppi) {
        xml.writeStartElement(QStringLiteral("verse"));
        xml.writeAttribute(QStringLiteral("name"), names.value(g.sigla));
        for (const SongSlide &slide : g.slide) {
            xml.writeStartElement(QStringLiteral("lines"));
            const QStringList lines = slide.testo.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                // Breaks go between lines, not after them: three lines of text get two.
                if (i > 0)
                    xml.writeEmptyElement(QStringLiteral("br"));
                xml.writeCharacters(lines.at(i));
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QString toText(const SongData &song)
{
    return song.asText();
}

QString fileBase(const QString &title)
{
    // The characters Windows refuses in file names, the slash among them: "A/B: C" becomes "A-B-
    // C".
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|]"));
    return title.trimmed().replace(unsafe, QStringLiteral("-"));
}

// Tries "Title.txt", then "Title 2.txt", "Title 3.txt" and so on. The name is only looked up, not
// reserved: a caller exporting several songs must write each file before asking for the next name,
// or two songs with one title get the same path.
QString fileName(const QString &title, const QString &suffix, const QString &folder)
{
    QString base = fileBase(title);
    if (base.isEmpty())
        base = QStringLiteral("Canzone");
    const QDir dir(folder);
    QString candidate = base + QLatin1Char('.') + suffix;
    // One arg call: a "%1" in the title is text, not a place for the next argument.
    for (int n = 2; dir.exists(candidate); ++n)
        candidate = QStringLiteral("%1 %2.%3").arg(base, QString::number(n), suffix);
    return dir.filePath(candidate);
}

namespace {

// Escapes first and adds the break tags afterwards; the other way round the tags would be escaped
// too and printed as text.
QString html(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// The content is inserted as it is, so callers must have escaped it. Both arguments go in one
// call, which keeps a "%2" in the lyrics as text.
QString paragraph(const char *style, const QString &content)
{
    return QStringLiteral("<p style=\"%1\">%2</p>").arg(QLatin1String(style), content);
}

QString songBlock(const SongData &song, qsizetype index, qsizetype count, const QString &header)
{
    // The first song asks for no page break, which would leave a blank page at the front of the
    // book.
    QString out = QStringLiteral("<div style=\"%1\">")
                      .arg(index > 0 ? QStringLiteral("page-break-before: always;") : QString());
    if (!header.isEmpty())
        out += paragraph("font-size:8pt; color:#888888; margin-top:0; margin-bottom:9px;",
                         QStringLiteral("%1 · %2/%3")
                             .arg(html(header), QString::number(index + 1), QString::number(count)));
    out += paragraph("font-size:22pt; font-weight:700; margin-top:0; margin-bottom:4px;",
                     html(song.titolo));
    QStringList credits;
    if (!song.autori.isEmpty())
        credits << html(song.autori);
    if (!song.copyright.isEmpty())
        credits << QStringLiteral("© ") + html(song.copyright);
    if (!song.ccli.isEmpty())
        credits << QStringLiteral("CCLI ") + html(song.ccli);
    if (!credits.isEmpty())
        out += paragraph("font-size:9pt; color:#555555; margin-top:0; margin-bottom:3px;",
                         credits.join(QStringLiteral(" · ")));
    const QStringList order = song.arrangement(QString());
    if (!order.isEmpty())
        out += paragraph("font-size:9pt; color:#555555; margin-top:3px; margin-bottom:12px;",
                         QStringLiteral("<b>Ordine:</b> ") + html(order.join(QStringLiteral("  "))));
    for (const SongGroupData &g : song.gruppi) {
        // Upper case comes before escaping, so that the names of HTML entities keep their lower
        // case.
        out += paragraph("font-size:8.5pt; font-weight:700; color:#B8741F; margin-top:18px; "
                         "margin-bottom:4px;",
                         QStringLiteral("%1 · %2").arg(html(g.nome.toUpper()), html(g.sigla)));
        for (const SongSlide &slide : g.slide)
            out += paragraph("font-size:12.5pt; margin-top:0; margin-bottom:10px;",
                             html(slide.testo));
    }
    return out + QStringLiteral("</div>");
}

} // namespace

bool toPdf(const QList<SongData> &songs, const QString &path, const QString &header, QString *error)
{
    // Returns false itself, so a failing path sets the message and leaves in one statement. The
    // caller may pass no error string.
    const auto fail = [error](const char *text) {
        if (error)
            *error = QString::fromLatin1(text);
        return false;
    };
    if (songs.isEmpty())
        return fail("nessuna canzone");

    QString body;
    for (qsizetype i = 0; i < songs.size(); ++i)
        body += songBlock(songs.at(i), i, songs.size(), header);
    const QString page = QStringLiteral("<html><body style=\"font-family:'Helvetica Neue','Arial',"
                                        "sans-serif; color:#111;\">%1</body></html>")
                             .arg(body);

    // Written through a save file: success is this write's own result, and a failed write
    // leaves an older book at the path as it was instead of passing for the new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail("PDF non scritto");
    {
        // The inner scope ends the writer before the size is read and the file committed, so that
        // it no longer uses the device by then.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
        // A single song gives the PDF its own title; a book of several takes the header, which may
        // be empty.
        writer.setTitle(songs.size() == 1 ? songs.first().titolo : header);
        writer.setCreator(QStringLiteral("Brevano"));
        QTextDocument document;
        document.setHtml(page);
        document.print(&writer);
    }
    // An empty result is not committed. The save file then drops its temporary file when it is
    // destroyed.
    if (file.size() <= 0 || !file.commit())
        return fail("PDF non scritto");
    return true;
}

} // namespace SongExport
