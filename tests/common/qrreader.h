#pragma once

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// Whether zbarimg, the QR reader the tests read pictures back with, is installed.
inline bool hasQrReader()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

// The text of the one QR code in the picture, read by zbarimg as raw bytes (UTF-8, no guess at
// their character set); empty, with the reason, when none can be read. Transparent parts of the
// picture count as white.
inline QString readQr(const QImage &picture, QString *error = nullptr)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        return fail(QStringLiteral("zbarimg is not installed"));
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, picture);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("qr.png"));
    if (!flat.save(file))
        return fail(QStringLiteral("the picture cannot be saved"));
    QProcess reader;
    reader.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                           QStringLiteral("-Sbinary"), file});
    if (!reader.waitForFinished(20000) || reader.exitCode() != 0)
        return fail(QStringLiteral("zbarimg read no code (exit %1)").arg(reader.exitCode()));
    QByteArray decoded = reader.readAllStandardOutput();
    if (decoded.endsWith('\n'))
        decoded.chop(1);
    return QString::fromUtf8(decoded);
}

} // namespace TestSupport
