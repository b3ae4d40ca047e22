#pragma once

class QImage;
class QString;

// Writes the image as a JPEG through a save file, so readers never see a half-written file;
// false when it could not be written.
bool saveJpegAtomically(const QImage &image, const QString &target, int quality);
