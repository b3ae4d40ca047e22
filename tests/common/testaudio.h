#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtMath>

namespace TestSupport {

// One second of a 440 Hz tone as 16-bit mono PCM in a WAV file, written without any encoder.
inline QByteArray toneWav()
{
    constexpr int rate = 22050;
    QByteArray samples;
    QDataStream pcm(&samples, QIODevice::WriteOnly);
    pcm.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < rate; ++i)
        pcm << qint16(8000 * qSin(2 * M_PI * 440 * i / rate));
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), int(samples.size()));
    return wav;
}

// Writes one second of tone encoded as the path's suffix says (ogg, mp3, wav) with GStreamer's
// gst-launch-1.0. Without the encoder it says so and writes the WAV above under that name, which
// is still an audio file to every part of the program that goes by the suffix. False when
// nothing could be written.
inline bool writeTone(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    QStringList encoder;
    if (suffix == u"ogg")
        encoder = {QStringLiteral("vorbisenc"), QStringLiteral("!"), QStringLiteral("oggmux")};
    else if (suffix == u"mp3")
        encoder = {QStringLiteral("lamemp3enc")};
    const QString launch = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (!encoder.isEmpty() && !launch.isEmpty()) {
        QProcess gst;
        gst.start(launch, QStringList{QStringLiteral("-q"), QStringLiteral("audiotestsrc"),
                                      QStringLiteral("num-buffers=44"), QStringLiteral("!"),
                                      QStringLiteral("audioconvert"), QStringLiteral("!")}
                              + encoder
                              + QStringList{QStringLiteral("!"), QStringLiteral("filesink"),
                                            QStringLiteral("location=") + path});
        if (gst.waitForFinished(20000) && gst.exitCode() == 0 && QFileInfo(path).size() > 0)
            return true;
        qInfo("gst-launch-1.0 could not encode %s: a WAV written here stands in",
              qPrintable(suffix));
    } else if (!encoder.isEmpty()) {
        qInfo("gst-launch-1.0 is missing (package gstreamer1.0-tools): a WAV stands in for %s",
              qPrintable(suffix));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(toneWav()) > 0;
}

} // namespace TestSupport
