/*
 * Turns percent-encoded text into a QR picture for QML image requests. requestImage() decodes the
 * id and hands the larger requested side to render(), which encodes the text, picks a whole-pixel
 * module size and paints the dark modules on white.
 */
#include "remote/qrimageprovider.h"

#include <QByteArray>
#include <QPainter>
#include <QUrl>

#include <qrcodegen/qrcodegen.hpp>

#include <optional>
#include <stdexcept>

namespace {

constexpr int QuietZone = 2;

} // namespace

QrImageProvider::QrImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) { }

QImage QrImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString text = QString::fromUtf8(QByteArray::fromPercentEncoding(id.toUtf8()));
    const QImage image = render(text, qMax(requestedSize.width(), requestedSize.height()));
    if (size)
        *size = image.size();
    return image;
}

QImage QrImageProvider::render(const QString &text, int pixels)
{
    if (text.isEmpty())
        return {};
    const QByteArray utf8 = text.toUtf8();
    std::optional<qrcodegen::QrCode> symbol;
    try {
        symbol.emplace(
            qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::MEDIUM));
    } catch (const std::length_error &) {
        // More text than the largest symbol holds: no picture rather than a wrong one.
        return {};
    }

    const int modules = symbol->getSize();
    const int n = modules + 2 * QuietZone;
    // The division rounds up so the image reaches the requested size: 21 modules make n 25, and
    // 110 pixels give (110 + 24) / 25 = 5, a 125-pixel image. Without a positive size each module
    // takes one pixel.
    int moduleSize = pixels > 0 ? (pixels + n - 1) / n : 0;
    if (moduleSize < 2)
        moduleSize = 1;

    QImage image(n * moduleSize, n * moduleSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            if (symbol->getModule(x, y))
                painter.fillRect((x + QuietZone) * moduleSize, (y + QuietZone) * moduleSize,
                                 moduleSize, moduleSize, Qt::black);
        }
    }
    return image;
}
