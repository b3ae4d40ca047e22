/*
 * Checks a list of paths in one call, keeps those an importer may open and turns the others into
 * sentences for the operator, worded by refusal() and reason().
 */
#include "show/outsidefiles.h"

#include <QFileInfo>

QStringList OutsideFiles::openable(const QStringList &paths, QStringList *refused,
                                   QList<OutsideFile::Status> *kinds)
{
    // Status i belongs to path i; the loop relies on both lists having the same order.
    const QList<OutsideFile::Status> statuses = OutsideFile::check(paths);
    QStringList kept;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const OutsideFile::Kind kind = statuses.at(i).kind;
        // Only these two kinds are held back. refused must point to a list, while kinds may be
        // null.
        if (kind == OutsideFile::Kind::NotAFile || kind == OutsideFile::Kind::Stalled) {
            refused->append(refusal(paths.at(i), kind));
            continue;
        }
        kept << paths.at(i);
        // Appended together with the path, so both lists keep matching indexes.
        if (kinds)
            kinds->append(statuses.at(i));
    }
    return kept;
}

QString OutsideFiles::reason(OutsideFile::Kind kind)
{
    switch (kind) {
    case OutsideFile::Kind::Regular:
        return {};
    case OutsideFile::Kind::NotAFile:
        return tr("non è un file");
    case OutsideFile::Kind::TooLarge:
        return tr("troppo grande");
    case OutsideFile::Kind::Stalled:
        return tr("il disco non risponde");
    case OutsideFile::Kind::Missing:
    case OutsideFile::Kind::Unreadable:
        break;
    }
    return tr("non leggibile");
}

QString OutsideFiles::refusal(const QString &path, OutsideFile::Kind kind)
{
    const QString name = QFileInfo(path).fileName();
    if (kind == OutsideFile::Kind::NotAFile)
        return tr("«%1» non è un file").arg(name);
    return QStringLiteral("%1 (%2)").arg(name, reason(kind));
}
