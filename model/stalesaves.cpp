#include "model/stalesaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Far longer than any save takes, even on a slow volume.
constexpr qint64 kStaleAfterSeconds = 5 * 60;

} // namespace

int removeStaleSaves(const QString &root, const QDateTime &now)
{
    // The save file's name: the document's, a dot and six random letters or digits.
    static const QRegularExpression leftover(QStringLiteral("^.+\\.json\\.[A-Za-z0-9]{6}$"));

    int removed = 0;
    for (const QString &folder : {QString(), QStringLiteral("/canzoni"), QStringLiteral("/eventi"),
                                  QStringLiteral("/template")}) {
        const QFileInfoList files
            = QDir(root + folder)
                  .entryInfoList({QStringLiteral("*.json.??????")}, QDir::Files | QDir::NoSymLinks);
        for (const QFileInfo &file : files) {
            if (!leftover.match(file.fileName()).hasMatch())
                continue;
            if (file.lastModified().secsTo(now) > kStaleAfterSeconds
                && QFile::remove(file.filePath()))
                ++removed;
        }
    }
    return removed;
}
