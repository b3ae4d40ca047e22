#pragma once

#include <QQuickImageProvider>

// The soft shadow of a rounded card, blurred once on the processor and kept: the documents
// stretch it over any card as a nine-patch, so no blur runs on the graphics side, neither on the
// first frame nor when a card changes size.
//
// image://ombra/<colour as hex digits, no #>/<corner radius>/<blur radius>/<width>/<height>/<step>
// The picture covers the shape (width × height at 1/step of its size) and the blur's reach around
// it; its middle row and column are the ones a nine-patch may stretch.
class ShadowImageProvider : public QQuickImageProvider
{
public:
    ShadowImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The blurred shape alone, for the provider and its tests.
    static QImage draw(const QColor &colour, int cornerRadius, int blurRadius, int width, int height,
                       int step);
};
