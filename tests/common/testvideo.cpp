#include "testvideo.h"

#include "output/videoframes.h"

#include <QBuffer>
#include <QVideoFrameFormat>
#include <QtEndian>

namespace TestSupport {

QImage filled(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QVideoFrame frameOf(const QImage &image)
{
    return videoFrameOf(image.convertToFormat(QImage::Format_ARGB32));
}

QByteArray motionJpegAvi(const QSize &size, int frames, const QColor &colour)
{
    QList<QByteArray> jpegs;
    for (int i = 0; i < frames; ++i) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const QColor shown = colour.isValid() ? colour : QColor::fromHsv((i * 37) % 360, 200, 200);
        filled(size, shown).save(&buffer, "JPG", 90);
        jpegs.append(bytes);
    }

    auto u32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    auto u16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    auto chunk = [&](const char *id, const QByteArray &data) {
        QByteArray out = QByteArray(id, 4) + u32(quint32(data.size())) + data;
        if (data.size() % 2)
            out.append('\0');
        return out;
    };
    auto list = [&](const char *type, const QByteArray &data) {
        return QByteArray("LIST") + u32(quint32(data.size() + 4)) + QByteArray(type, 4) + data;
    };

    const quint32 w = quint32(size.width());
    const quint32 h = quint32(size.height());
    const quint32 frameCount = quint32(frames);
    const QByteArray avih = u32(40000) + u32(0) + u32(0) + u32(0x10) + u32(frameCount) + u32(0)
                            + u32(1) + u32(0) + u32(w) + u32(h) + u32(0) + u32(0) + u32(0) + u32(0);
    const QByteArray strh = QByteArray("vidsMJPG") + u32(0) + u16(0) + u16(0) + u32(0) + u32(1)
                            + u32(25) + u32(0) + u32(frameCount) + u32(0) + u32(0xFFFFFFFF) + u32(0)
                            + u16(0) + u16(0) + u16(quint16(w)) + u16(quint16(h));
    const QByteArray strf = u32(40) + u32(w) + u32(h) + u16(1) + u16(24) + QByteArray("MJPG")
                            + u32(w * h * 3) + u32(0) + u32(0) + u32(0) + u32(0);
    const QByteArray hdrl = list(
        "hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi;
    QByteArray index;
    for (const QByteArray &jpeg : std::as_const(jpegs)) {
        index += QByteArray("00dc") + u32(0x10) + u32(quint32(movi.size() + 4))
                 + u32(quint32(jpeg.size()));
        movi += chunk("00dc", jpeg);
    }
    const QByteArray body = QByteArray("AVI ") + hdrl + list("movi", movi) + chunk("idx1", index);
    return QByteArray("RIFF") + u32(quint32(body.size())) + body;
}

} // namespace TestSupport
