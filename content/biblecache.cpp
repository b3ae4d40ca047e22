#include "content/biblecache.h"

#include <QtDebug>

const BibleInfo *bibleInfo(QStringView id)
{
    for (const BibleInfo &info : kBibles) {
        if (info.id == id)
            return &info;
    }
    return nullptr;
}

BibleCache::BibleCache(const QString &folder) : m_folder(folder)
{
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

namespace {

// The row that answers for an id: an unknown or empty one gives the first.
const BibleInfo &rowFor(const QString &id)
{
    const BibleInfo *info = bibleInfo(id);
    return info ? *info : kBibles.front();
}

} // namespace

bool BibleCache::loaded(const QString &id) const
{
    return m_loaded.count(rowFor(id).id.toString()) > 0;
}

const BibleLibrary &BibleCache::bible(const QString &id) const
{
    const BibleInfo &info = rowFor(id);
    const QString key = info.id.toString();
    auto it = m_loaded.find(key);
    if (it != m_loaded.end())
        return it->second;

    // Parsed on the GUI thread the first time the translation is needed.
    it = m_loaded.emplace(key, BibleLibrary()).first;
    const QString file = info.file.toString();
    if (!it->second.loadOsis(m_folder + file, info.shortName.toString()))
        qWarning("Bibbia %s non caricata", qUtf8Printable(file));
    return it->second;
}
