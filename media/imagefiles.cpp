/*
 * Encodes a JPEG into a temporary file that replaces the target only on commit, so failure keeps
 * the old picture.
 */
#include "media/imagefiles.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

bool saveJpegAtomically(const QImage &image, const QString &target, int quality)
{
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&out, "JPG", quality)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
