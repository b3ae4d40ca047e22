/*
 * Matches a placeholder with its counterpart on a layout or master, from which shapes and text
 * take what they lack. phOf reads an element's placeholder data, phFamily groups related types,
 * and findPh searches a part by idx and then by family.
 */
#include "importers/pptxdraw.h"

namespace Pptx {

Ph phOf(const QDomElement &e)
{
    Ph ph;
    // The wrapper's name depends on the kind of object, such as p:nvSpPr or p:nvPicPr, so only its
    // start is compared.
    QDomElement nv = e.firstChildElement();
    while (!nv.isNull() && !nv.tagName().startsWith(QLatin1String("p:nv")))
        nv = nv.nextSiblingElement();
    const QDomElement p = el(nv, QStringLiteral("p:nvPr/p:ph"));
    if (p.isNull())
        return ph;
    ph.present = true;
    // A missing type falls into the "body" family through "obj"; a missing idx stays empty, which
    // sends findPh straight to the family.
    ph.type = p.attribute(QStringLiteral("type"), QStringLiteral("obj"));
    ph.idx = p.attribute(QStringLiteral("idx"));
    return ph;
}

QString phFamily(const QString &type)
{
    if (type == QLatin1String("ctrTitle"))
        return QStringLiteral("title");
    if (type == QLatin1String("subTitle") || type == QLatin1String("obj"))
        return QStringLiteral("body");
    return type;
}

QDomElement findPh(const Part &part, const Ph &ph, bool masterRule)
{
    // Built once and kept with the part, so later changes to the tree would not be seen. When two
    // placeholders share an idx or a family, the first in the document wins.
    if (!part.phIndex) {
        auto index = std::make_shared<PhIndex>();
        // Only the tree's own children: placeholders inside groups are not matched.
        const QDomElement tree = el(part.doc.documentElement(), QStringLiteral("p:cSld/p:spTree"));
        for (QDomElement child = tree.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            const Ph other = phOf(child);
            if (!other.present)
                continue;
            if (!index->byIdx.contains(other.idx))
                index->byIdx.insert(other.idx, child);
            const QString family = phFamily(other.type);
            if (!index->byFamily.contains(family))
                index->byFamily.insert(family, child);
        }
        part.phIndex = std::move(index);
    }
    // On a layout the index decides first; on the master only the family counts.
    if (!masterRule && !ph.idx.isEmpty()) {
        const QDomElement byIdx = part.phIndex->byIdx.value(ph.idx);
        if (!byIdx.isNull())
            return byIdx;
    }
    return part.phIndex->byFamily.value(phFamily(ph.type));
}

} // namespace Pptx
