/*
 * Sorts files into pictures and videos by the text after the last dot of the name, without opening
 * them. The suffix is lower-cased before the lookup, so "Photo.JPG" matches, and the entries in
 * both lists must stay in lower case.
 */
#include "media/mediafiles.h"

#include <QFileInfo>

namespace {

const QStringList &pictureSuffixes()
{
    static const QStringList suffixes{QStringLiteral("png"),  QStringLiteral("jpg"),
                                      QStringLiteral("jpeg"), QStringLiteral("webp"),
                                      QStringLiteral("heic"), QStringLiteral("tif"),
                                      QStringLiteral("tiff")};
    return suffixes;
}

const QStringList &videoSuffixes()
{
    static const QStringList suffixes{QStringLiteral("mp4"), QStringLiteral("mov"),
                                      QStringLiteral("m4v")};
    return suffixes;
}

} // namespace

namespace MediaFiles {

bool isPicture(const QString &path)
{
    return pictureSuffixes().contains(QFileInfo(path).suffix().toLower());
}

bool isVideo(const QString &path)
{
    return videoSuffixes().contains(QFileInfo(path).suffix().toLower());
}

const QStringList &nameFilters()
{
    // Built once, on the first call, from both lists, so a suffix added to either one reaches the
    // folder listings too.
    static const QStringList filters = [] {
        QStringList all;
        for (const QString &suffix : videoSuffixes() + pictureSuffixes())
            all.append(QStringLiteral("*.") + suffix);
        return all;
    }();
    return filters;
}

} // namespace MediaFiles
