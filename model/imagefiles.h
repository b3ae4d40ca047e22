#pragma once

class QImage;
class QString;

// Writes the image through a save file, so readers never see a half-written file; false when it
// could not be written. quality as QImage::save takes it (-1: the format's default).
bool saveImageAtomically(const QImage &image, const QString &target, const char *format,
                         int quality);
