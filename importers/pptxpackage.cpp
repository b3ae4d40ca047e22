/*
 * Reads the package: parses XML bytes into DOM trees, loads and caches parts with their
 * relationships, and resolves targets to paths. Pkg::part fetches a part and its .rels file from
 * the zip, runs both through parseXml and stores the result. The helpers el and num read the trees
 * and give a null element or a fallback when something is missing, so lookups can be chained
 * without checks. Ctx carries the text budget and the cancel state that the drawing code asks
 * about as it goes.
 */
#include "importers/pptxdraw.h"

#include <QXmlStreamReader>

#include <cmath>

namespace Pptx {

namespace {

// ppt/slides/slide1.xml -> ppt/slides/_rels/slide1.xml.rels; a part at the top has _rels/x.rels.
QString relsPathOf(const QString &name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const QString rest = name.mid(slash + 1) + QStringLiteral(".rels");
    if (slash < 0)
        return QStringLiteral("_rels/") + rest;
    return name.left(slash) + QStringLiteral("/_rels/") + rest;
}

} // namespace

Ctx::Ctx()
    : clrMap{{QStringLiteral("bg1"), QStringLiteral("lt1")},
             {QStringLiteral("tx1"), QStringLiteral("dk1")},
             {QStringLiteral("bg2"), QStringLiteral("lt2")},
             {QStringLiteral("tx2"), QStringLiteral("dk2")}}
{ }

// The probe runs first, so a flag it raises is seen at once. A true answer is latched in stopped,
// which callers can test without probing again.
bool Ctx::cancelled()
{
    if (stopped)
        return true;
    if (cancelProbe)
        cancelProbe();
    stopped = cancel && cancel->load();
    return stopped;
}

// All or nothing: with 3 units left, asking for 5 returns false, empties the budget and sets
// textCut. A caller that wants to keep the part that fits must read textLeft before the call.
bool Ctx::takeText(qsizetype units)
{
    if (textLeft < units) {
        textLeft = 0;
        textCut = true;
        return false;
    }
    textLeft -= units;
    return true;
}

// Gives a null document for empty, oversized, too deeply nested or malformed input, never a
// partial tree. Its documentElement is null, and lookups on that find nothing.
QDomDocument parseXml(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > maxXmlBytes)
        return {};
    // Built here from a streaming reader rather than by QDomDocument::setContent, which drops
    // text that is only white space: a run holding a single space would vanish and glue its
    // neighbours together. White space between elements (indentation) is still left out.
    struct Open
    {
        bool elements = false; // has child elements
        bool text = false; // has text that is not only white space
        QString space; // white space not yet placed
    };
    // A document made by name: a default-constructed one is null and takes no children.
    QDomDocument doc{QString()};
    QDomNode parent = doc;
    QList<Open> open;
    // parent must be the element that open.last() describes, so this has to run before either of
    // them moves on.
    const auto placeSpace = [&] {
        Open &top = open.last();
        if (!top.space.isEmpty())
            parent.appendChild(doc.createTextNode(top.space));
        top.space.clear();
    };
    QXmlStreamReader reader(bytes);
    // Tag names must keep their prefix, as the lookups ask for names such as "a:off".
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (open.size() >= maxXmlDepth)
                return {};
            // Space before a child element is indentation unless the parent already holds real
            // text, in which case it belongs to the content and is kept.
            if (!open.isEmpty()) {
                if (open.last().text)
                    placeSpace();
                open.last().space.clear();
                open.last().elements = true;
            }
            QDomElement e = doc.createElement(reader.qualifiedName().toString());
            // Read through a const copy: a loop over the temporary would copy every attribute.
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &a : attributes)
                e.setAttribute(a.qualifiedName().toString(), a.value().toString());
            parent = parent.appendChild(e);
            open.append(Open());
            break;
        }
        case QXmlStreamReader::EndElement:
            // An element without children keeps its white space, so a text element holding one
            // space survives; in one with children and no text of its own it is indentation.
            if (!open.last().elements || open.last().text)
                placeSpace();
            open.removeLast();
            parent = parent.parentNode();
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            if (open.isEmpty())
                break;
            // Plain white space waits until the next token shows what it is. Written as CDATA it
            // counts as text at once.
            if (reader.isWhitespace() && !reader.isCDATA()) {
                open.last().space += reader.text();
            } else {
                open.last().space += reader.text();
                open.last().text = true;
                placeSpace();
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return {};
    return doc;
}

// The result is kept even when the entry is missing or unreadable, so a bad name is not tried in
// the zip again.
const Part &Pkg::part(const QString &name)
{
    const auto found = parts.find(name);
    if (found != parts.end())
        return found->second;

    Part loaded;
    loaded.name = name;
    if (zip) {
        const auto entry = zip->entries.constFind(name);
        loaded.inPackage = entry != zip->entries.constEnd();
        // Told by the directory: a part that inflates too far is never read at all.
        loaded.tooLarge = loaded.inPackage && entry->uncompressed > maxXmlBytes;
        if (!loaded.tooLarge)
            loaded.doc = parseXml(zip->fileData(name));
        const QDomDocument rels = parseXml(zip->fileData(relsPathOf(name)));
        const QString folder = folderOf(name);
        for (QDomElement r = rels.documentElement().firstChildElement(); !r.isNull();
             r = r.nextSiblingElement()) {
            // An external target is not a path in the package. Its id stays unknown here, so
            // imageOf gives a null image for it.
            if (r.attribute(QStringLiteral("TargetMode")) == QLatin1String("External"))
                continue;
            loaded.rels.insert(r.attribute(QStringLiteral("Id")),
                               resolve(folder, r.attribute(QStringLiteral("Target"))));
        }
    }
    return parts.emplace(name, std::move(loaded)).first->second;
}

QString Pkg::relOfType(const Part &part, const QString &typeSuffix)
{
    if (!zip)
        return {};
    // The cached rels keep no types, so the file is read again.
    const QDomDocument rels = parseXml(zip->fileData(relsPathOf(part.name)));
    for (QDomElement r = rels.documentElement().firstChildElement(); !r.isNull();
         r = r.nextSiblingElement()) {
        // Only the end of the type is compared, since its beginning differs between the strict and
        // transitional forms of OOXML.
        if (r.attribute(QStringLiteral("Type")).endsWith(typeSuffix))
            return resolve(folderOf(part.name), r.attribute(QStringLiteral("Target")));
    }
    return {};
}

QString folderOf(const QString &name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : name.left(slash);
}

// "ppt/slides" with "../media/image1.png" gives "ppt/media/image1.png". A leading slash means the
// package root, and a ".." that would climb above the root is dropped.
QString resolve(const QString &baseFolder, const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    // Splitting an empty folder would give one empty segment, and with it a leading slash in the
    // result.
    QStringList segments;
    if (!baseFolder.isEmpty())
        segments = baseFolder.split(QLatin1Char('/'));
    for (const QString &segment : target.split(QLatin1Char('/'))) {
        if (segment == QLatin1String("..")) {
            if (!segments.isEmpty())
                segments.removeLast();
        } else if (segment != QLatin1String(".")) {
            segments.append(segment);
        }
    }
    return segments.join(QLatin1Char('/'));
}

QDomElement el(const QDomElement &e, const QString &path)
{
    QDomElement at = e;
    for (const QString &step : path.split(QLatin1Char('/'))) {
        if (at.isNull())
            break;
        at = at.firstChildElement(step);
    }
    return at;
}

double num(const QDomElement &e, const QString &attribute, double fallback)
{
    if (e.isNull())
        return fallback;
    bool ok = false;
    const double value = e.attribute(attribute).toDouble(&ok);
    // "inf" and "nan" parse, but no length, angle or percentage can use them.
    return ok && std::isfinite(value) ? value : fallback;
}

Theme readTheme(const Part &themePart)
{
    Theme theme;
    const QDomElement root = themePart.doc.documentElement();
    const Ctx fresh;
    const QDomElement scheme = el(root, QStringLiteral("a:themeElements/a:clrScheme"));
    for (QDomElement c = scheme.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        QColor color;
        if (colorIn(fresh, c, color))
            theme.colors.insert(c.tagName().section(QLatin1Char(':'), -1), color);
    }
    const QDomElement fonts = el(root, QStringLiteral("a:themeElements/a:fontScheme"));
    theme.majorFont
        = el(fonts, QStringLiteral("a:majorFont/a:latin")).attribute(QStringLiteral("typeface"));
    theme.minorFont
        = el(fonts, QStringLiteral("a:minorFont/a:latin")).attribute(QStringLiteral("typeface"));
    return theme;
}

} // namespace Pptx
