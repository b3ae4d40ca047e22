/*
 * Turns a picture into a video frame by copying its pixels into mapped frame memory.
 */
#include "output/videoframes.h"

#include <QVideoFrameFormat>

#include <cstring>

QVideoFrame videoFrameOf(const QImage &image)
{
    const bool rgbx = image.format() == QImage::Format_RGBX8888;
    // ARGB32 lies in memory as B, G, R, A on this little-endian machine.
    const QImage source = rgbx ? image : image.convertToFormat(QImage::Format_ARGB32);
    const auto pixels
        = rgbx ? QVideoFrameFormat::Format_RGBX8888 : QVideoFrameFormat::Format_BGRA8888;
    QVideoFrame frame(QVideoFrameFormat(source.size(), pixels));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    const size_t rowBytes = size_t(source.width()) * 4;
    // Rows go one at a time because the two strides may differ: a row of 101 pixels holds 404
    // bytes, while the frame may start its rows further apart.
    for (int y = 0; y < source.height(); ++y)
        memcpy(frame.bits(0) + y * frame.bytesPerLine(0), source.constScanLine(y), rowBytes);
    frame.unmap();
    return frame;
}
