/*
 * Encodes into a temporary file that replaces the target only on commit, so a failed save keeps
 * the old image.
 */
#include "model/imagefiles.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

bool saveImageAtomically(const QImage &image, const QString &target, const char *format,
                         int quality)
{
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&out, format, quality)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
