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

// A streaming pass that stops at the first excess, so that a huge or deeply nested text never
// reaches QDomDocument, whose cost grows fast with both.
bool withinBounds(const QByteArray &bytes)
{
    if (bytes.size() > maxXmlBytes)
        return false;
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxXmlDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // The DOM parser reads through the same reader and would refuse the same text.
    return !reader.hasError();
}

} // namespace

Ctx::Ctx()
    : clrMap{{QStringLiteral("bg1"), QStringLiteral("lt1")},
             {QStringLiteral("tx1"), QStringLiteral("dk1")},
             {QStringLiteral("bg2"), QStringLiteral("lt2")},
             {QStringLiteral("tx2"), QStringLiteral("dk2")}}
{ }

QDomDocument parseXml(const QByteArray &bytes)
{
    QDomDocument doc;
    if (bytes.isEmpty() || !withinBounds(bytes))
        return doc;
    if (!doc.setContent(bytes))
        return QDomDocument();
    return doc;
}

const Part &Pkg::part(const QString &name)
{
    const auto found = parts.find(name);
    if (found != parts.end())
        return found->second;

    Part loaded;
    loaded.name = name;
    if (zip) {
        const QByteArray bytes = zip->fileData(name);
        loaded.tooLarge = bytes.size() > maxXmlBytes;
        loaded.doc = parseXml(bytes);
        const QDomDocument rels = parseXml(zip->fileData(relsPathOf(name)));
        const QString folder = folderOf(name);
        for (QDomElement r = rels.documentElement().firstChildElement(); !r.isNull();
             r = r.nextSiblingElement()) {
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

QString resolve(const QString &baseFolder, const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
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
