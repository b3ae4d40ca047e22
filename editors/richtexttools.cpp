/*
 * Reads and changes character formats in a text document fragment by fragment, and turns its
 * content into markup or plain text. An edit takes copies of the fragment formats from partsOf,
 * changes the copies and hands them to setWhole, which writes them back. In the other direction
 * formatAt and markup share the small format helpers, so both agree on when a property counts as
 * set. A missing document ends each call that takes one early.
 */
#include "editors/richtexttools.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QQuickTextDocument>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// Keys shared by apply, which reads them, and formatAt, which writes them. formatAt leaves out a
// font, weight or colour that is not set, and apply leaves a property without a key as it is.
const QString kFont = QStringLiteral("font");
const QString kWeight = QStringLiteral("peso");
const QString kItalic = QStringLiteral("corsivo");
const QString kColour = QStringLiteral("colore");

QTextDocument *documentOf(QQuickTextDocument *doc)
{
    return doc ? doc->textDocument() : nullptr;
}

// One fragment's overlap with the range, and the format it gets there.
struct Part
{
    int from;
    int to;
    QTextCharFormat format;
};

// Clips each fragment to [start, end) in document positions: the range [3, 8) over fragments [0,
// 5) and [5, 10) gives [3, 5) and [5, 8). Paragraph separators belong to no fragment, so they and
// empty paragraphs give no part.
QList<Part> partsOf(const QTextDocument &document, int start, int end)
{
    QList<Part> parts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const int a = std::max(start, fragment.position());
            const int b = std::min(fragment.position() + fragment.length(), end);
            // A fragment outside the range fails here: [10, 14) against [3, 8) gives a = 10 and b
            // = 8.
            if (a < b)
                parts.append({a, b, fragment.charFormat()});
        }
    }
    return parts;
}

// Each part's format replaces the old one whole, so a removed property is really gone. The
// parts are collected first: setting formats splits and merges the fragments being walked.
void setWhole(QTextDocument &document, const QList<Part> &parts)
{
    if (parts.isEmpty())
        return;
    QTextCursor cursor(&document);
    // Groups the changes of all parts into a single undo step.
    cursor.beginEditBlock();
    for (const Part &part : parts) {
        cursor.setPosition(part.from);
        // Keeping the anchor selects the part; without a selection the format would not reach the
        // existing text. Later parts stay in place because a format change moves no character.
        cursor.setPosition(part.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(part.format);
    }
    cursor.endEditBlock();
}

// The single-family property is the older spelling of the same setting: it goes with the list.
void removeFamilies(QTextCharFormat &format)
{
    format.clearProperty(QTextFormat::FontFamilies);
    format.clearProperty(QTextFormat::FontFamily);
}

QString firstFamily(const QTextCharFormat &format)
{
    if (!format.hasProperty(QTextFormat::FontFamilies))
        return {};
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    return families.isEmpty() ? QString() : families.constFirst();
}

// An empty family list counts as no family, so neither the style nor the map gets a blank font
// name.
bool hasFamilies(const QTextCharFormat &format)
{
    return format.hasProperty(QTextFormat::FontFamilies)
           && !format.property(QTextFormat::FontFamilies).toStringList().isEmpty();
}

bool italicOn(const QTextCharFormat &format)
{
    return format.hasProperty(QTextFormat::FontItalic)
           && format.boolProperty(QTextFormat::FontItalic);
}

// Gives "#rrggbb" and drops the alpha: a half-transparent red still reads "#ff0000".
QString colourName(const QTextCharFormat &format)
{
    return format.foreground().color().name(QColor::HexRgb);
}

// Joins the set properties with semicolons, for example "font-weight:700;font-style:italic". The
// result is empty when none of the four is set, and markup relies on that to write the text
// without a span.
QString styleOf(const QTextCharFormat &format)
{
    QStringList parts;
    if (hasFamilies(format))
        parts << QStringLiteral("font-family:'") + firstFamily(format) + QLatin1Char('\'');
    if (format.hasProperty(QTextFormat::FontWeight))
        parts << QStringLiteral("font-weight:")
                     + QString::number(format.intProperty(QTextFormat::FontWeight));
    if (italicOn(format))
        parts << QStringLiteral("font-style:italic");
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        parts << QStringLiteral("color:") + colourName(format);
    return parts.join(QLatin1Char(';'));
}

} // namespace

RichTextTools::RichTextTools(QObject *parent) : QObject(parent) { }

void RichTextTools::apply(QQuickTextDocument *doc, int start, int end, const QVariantMap &fmt) const
{
    QTextDocument *document = documentOf(doc);
    if (!document || start >= end)
        return;
    QList<Part> parts = partsOf(*document, start, end);
    for (Part &part : parts) {
        QTextCharFormat &format = part.format;
        if (fmt.contains(kFont)) {
            const QString family = fmt.value(kFont).toString();
            // Both spellings go even when a new family follows, so an old single family cannot
            // linger beside the new list.
            removeFamilies(format);
            if (!family.isEmpty())
                format.setProperty(QTextFormat::FontFamilies, QStringList{family});
        }
        if (fmt.contains(kWeight)) {
            // Text that is no number converts to 0 and so removes the weight.
            const int weight = fmt.value(kWeight).toInt();
            if (weight >= 1)
                format.setProperty(QTextFormat::FontWeight, weight);
            else
                format.clearProperty(QTextFormat::FontWeight);
        }
        // Off removes the property instead of storing false, which leaves the format equal to one
        // that was never italic.
        if (fmt.contains(kItalic)) {
            if (fmt.value(kItalic).toBool())
                format.setProperty(QTextFormat::FontItalic, true);
            else
                format.clearProperty(QTextFormat::FontItalic);
        }
        if (fmt.contains(kColour)) {
            const QString colour = fmt.value(kColour).toString();
            if (colour.isEmpty())
                format.clearForeground();
            else
                format.setForeground(QBrush(QColor(colour)));
        }
    }
    setWhole(*document, parts);
}

void RichTextTools::clear(QQuickTextDocument *doc, int start, int end) const
{
    QTextDocument *document = documentOf(doc);
    if (!document || start >= end)
        return;
    QList<Part> parts = partsOf(*document, start, end);
    // The parts hold full copies of the formats, so whatever else a fragment carries, such as an
    // underline, is written back untouched.
    for (Part &part : parts) {
        removeFamilies(part.format);
        part.format.clearProperty(QTextFormat::FontWeight);
        part.format.clearProperty(QTextFormat::FontItalic);
        part.format.clearForeground();
    }
    setWhole(*document, parts);
}

QVariantMap RichTextTools::formatAt(QQuickTextDocument *doc, int start, int end) const
{
    if (!doc)
        return {};
    QVariantMap map;
    QTextDocument *document = doc->textDocument();
    if (!document) {
        map.insert(kItalic, false);
        return map;
    }
    // The first chosen character, or the one before a caret; kept inside the document so that
    // a stale range reads its nearest end instead of warning.
    const qint64 wanted = std::min<qint64>(qint64(start) + 1, std::max(start, end));
    // The count includes the final paragraph separator, so the last valid position is one less:
    // "abc" counts 4 and ends at 3.
    const qint64 last = std::max(0, document->characterCount() - 1);
    QTextCursor cursor(document);
    cursor.setPosition(int(std::clamp<qint64>(wanted, 0, last)));
    // The cursor reports the character before it. The range [4, 9) puts it at 5 and reads
    // character 4; a caret at 4 stays there and reads character 3.
    const QTextCharFormat format = cursor.charFormat();
    if (hasFamilies(format))
        map.insert(kFont, firstFamily(format));
    if (format.hasProperty(QTextFormat::FontWeight))
        map.insert(kWeight, format.intProperty(QTextFormat::FontWeight));
    map.insert(kItalic, italicOn(format));
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        map.insert(kColour, colourName(format));
    return map;
}

QString RichTextTools::markup(QQuickTextDocument *doc) const
{
    const QTextDocument *document = documentOf(doc);
    if (!document)
        return {};
    QStringList lines;
    bool spans = false;
    // Each paragraph becomes one line, an empty one too, so blank lines survive the join. One
    // styled fragment anywhere is enough to return the whole text.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString line;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QString style = styleOf(fragment.charFormat());
            const QString text = fromPlain(fragment.text());
            if (style.isEmpty()) {
                line += text;
            } else {
                line += QStringLiteral("<span style=\"") + style + QStringLiteral("\">") + text
                        + QStringLiteral("</span>");
                spans = true;
            }
        }
        lines << line;
    }
    return spans ? lines.join(QStringLiteral("<br>")) : QString();
}

QString RichTextTools::plain(QQuickTextDocument *doc) const
{
    const QTextDocument *document = documentOf(doc);
    if (!document)
        return {};
    // The raw text keeps separators and non-breaking spaces as single characters. Each is replaced
    // by one character, so indexes in the result still match document positions.
    QString text = document->toRawText();
    for (QChar &c : text) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char('\n');
        else if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
    return text;
}

QString RichTextTools::fromPlain(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // One pass over the input means the ampersands added by an escape are not escaped again.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        // Plain text brings newlines, while fragment text from markup brings line separators; both
        // become the same break.
        case '\n':
        case QChar::LineSeparator:
            out += QStringLiteral("<br>");
            break;
        default:
            out += c;
        }
    }
    return out;
}

void RichTextTools::keepShapes(QQuickTextDocument *doc) const
{
    const QTextDocument *document = documentOf(doc);
    if (!document)
        return;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Paragraphs that already cache are passed over, so repeated calls cost little more than
        // the walk.
        if (QTextLayout *layout = block.layout(); layout && !layout->cacheEnabled())
            layout->setCacheEnabled(true);
    }
}
