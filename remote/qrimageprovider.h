#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

// Draws a QR code of the text given as the image id ("image://qr/" followed by the
// percent-encoded text), so the operator's panel shows the remote control's sign-in link.
class QrImageProvider : public QQuickImageProvider
{
public:
    QrImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // A white square image with the symbol's dark modules in black and a quiet zone of two
    // modules; modules are whole pixels, as few as reach the size asked for. Null for an
    // empty text or one too long for any symbol. Safe on any thread.
    static QImage render(const QString &text, int pixels);
};
