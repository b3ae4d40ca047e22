/*
 * Builds pictures, video frames and whole AVI files in memory for tests. motionJpegAvi encodes the
 * pictures as JPEG through filled, wraps the headers in chunks and lists, then writes pictures and
 * sound in turn while noting their positions in an index. RIFF puts a size before its contents, so
 * an inner part is complete before the part around it is written.
 */
#include "testvideo.h"

#include "output/videoframes.h"

#include <QBuffer>
#include <QtMath>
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
    // On a little-endian machine ARGB32 lies in memory as B, G, R, A, so this conversion gives the
    // BGRA layout.
    return videoFrameOf(image.convertToFormat(QImage::Format_ARGB32));
}

QByteArray motionJpegAvi(const QSize &size, int frames, const QColor &colour, bool sound)
{
    QList<QByteArray> jpegs;
    for (int i = 0; i < frames; ++i) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Without a valid colour the hue moves on by 37 degrees a frame: frame 1 has 37, frame 10
        // has 370 % 360 = 10. As 37 and 360 share no factor, no hue returns before frame 360.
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
        // Chunks start at even offsets. The padding byte is not counted in the size: 1001 bytes of
        // data declare 1001 but take 8 + 1001 + 1 = 1010.
        if (data.size() % 2)
            out.append('\0');
        return out;
    };
    auto list = [&](const char *type, const QByteArray &data) {
        // The size covers the four type bytes too, hence the + 4.
        return QByteArray("LIST") + u32(quint32(data.size() + 4)) + QByteArray(type, 4) + data;
    };

    // 25 frames a second; the sound is a 440 Hz tone, 16-bit mono PCM, one block per frame.
    constexpr quint32 rate = 22050;
    constexpr quint32 samplesPerFrame = rate / 25;
    const quint32 w = quint32(size.width());
    const quint32 h = quint32(size.height());
    const quint32 frameCount = quint32(frames);
    const QByteArray avih = u32(40000) + u32(0) + u32(0) + u32(0x10) + u32(frameCount) + u32(0)
                            + u32(sound ? 2 : 1) + u32(0) + u32(w) + u32(h) + u32(0) + u32(0)
                            + u32(0) + u32(0);
    const QByteArray strh = QByteArray("vidsMJPG") + u32(0) + u16(0) + u16(0) + u32(0) + u32(1)
                            + u32(25) + u32(0) + u32(frameCount) + u32(0) + u32(0xFFFFFFFF) + u32(0)
                            + u16(0) + u16(0) + u16(quint16(w)) + u16(quint16(h));
    const QByteArray strf = u32(40) + u32(w) + u32(h) + u16(1) + u16(24) + QByteArray("MJPG")
                            + u32(w * h * 3) + u32(0) + u32(0) + u32(0) + u32(0);
    QByteArray streams = list("strl", chunk("strh", strh) + chunk("strf", strf));
    if (sound) {
        const QByteArray auds = QByteArray("auds") + u32(0) + u32(0) + u16(0) + u16(0) + u32(0)
                                + u32(1) + u32(rate) + u32(0) + u32(frameCount * samplesPerFrame)
                                + u32(0) + u32(0xFFFFFFFF) + u32(2) + u16(0) + u16(0) + u16(0)
                                + u16(0);
        const QByteArray wave = u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16);
        streams += list("strl", chunk("strh", auds) + chunk("strf", wave));
    }
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + streams);

    QByteArray movi;
    QByteArray index;
    quint32 sample = 0;
    for (const QByteArray &jpeg : std::as_const(jpegs)) {
        // Offsets count from the "movi" type, so the first entry says 4. The entry is made before
        // its chunk is appended, while movi.size() is still the chunk's start.
        index += QByteArray("00dc") + u32(0x10) + u32(quint32(movi.size() + 4))
                 + u32(quint32(jpeg.size()));
        movi += chunk("00dc", jpeg);
        if (!sound)
            continue;
        QByteArray pcm;
        // sample runs on across frames, so the tone does not jump where one block of 882 samples
        // meets the next.
        for (quint32 i = 0; i < samplesPerFrame; ++i, ++sample)
            pcm += u16(quint16(qint16(8000 * qSin(2 * M_PI * 440 * sample / rate))));
        index += QByteArray("01wb") + u32(0x10) + u32(quint32(movi.size() + 4))
                 + u32(quint32(pcm.size()));
        movi += chunk("01wb", pcm);
    }
    const QByteArray body = QByteArray("AVI ") + hdrl + list("movi", movi) + chunk("idx1", index);
    return QByteArray("RIFF") + u32(quint32(body.size())) + body;
}

} // namespace TestSupport
