/*
 * Draws a single-colour rounded rectangle with a Gaussian blur, from a request of slash-separated
 * fields. requestImage parses the fields and hands them to draw, which bounds them, paints the
 * shape as a coverage mask at reduced size, blurs the mask in floats along rows and then columns,
 * and tints the result into premultiplied pixels. Neither method stores anything between calls.
 */
#include "shadowimage.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

ShadowImageProvider::ShadowImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage ShadowImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    QImage image;
    // Any other number of fields leaves the image null, with a reported size of 0 × 0. A field
    // that is not a number reads as 0, which draw then bounds: a step of 0 becomes 1.
    if (parts.size() == 6) {
        const QColor colour(QLatin1Char('#') + parts.at(0));
        image = draw(colour.isValid() ? colour : QColor(Qt::black), parts.at(1).toInt(),
                     parts.at(2).toInt(), parts.at(3).toInt(), parts.at(4).toInt(),
                     parts.at(5).toInt());
    }
    if (size)
        *size = image.size();
    return image;
}

QImage ShadowImageProvider::draw(const QColor &colour, int cornerRadius, int blurRadius, int width,
                                 int height, int step)
{
    // Bounded so a wrong address cannot ask for a huge picture.
    blurRadius = std::clamp(blurRadius, 0, 256);
    cornerRadius = std::clamp(cornerRadius, 0, 512);
    step = std::clamp(step, 1, 8);
    width = std::clamp(width, 1, 2048);
    height = std::clamp(height, 1, 2048);

    // The blur reaches its radius beyond the shape.
    const int reach = blurRadius;
    // Rounded up so the last partial pixel is kept: width 101, reach 20 and step 4 give 144 / 4 =
    // 36.
    const int w = (width + 2 * reach + step - 1) / step;
    const int h = (height + 2 * reach + step - 1) / step;

    // The shape's coverage, at 1/step of its size.
    QImage mask(w, h, QImage::Format_Alpha8);
    // A new QImage holds uninitialised memory, so it must be cleared before painting.
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(1.0 / step, 1.0 / step);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(reach, reach, width, height), cornerRadius, cornerRadius);
    }

    // The Gaussian of the compatibility blur: deviation (radius + 1) / 3.3333, cut at the radius.
    const int kernelRadius = blurRadius / step;
    // With a blur radius below the step there is one tap of weight 1, and the passes leave the
    // mask as it is.
    std::vector<float> kernel(size_t(2 * kernelRadius + 1), 1.0f);
    if (kernelRadius > 0) {
        // Divided by the step because taps count reduced pixels: radius 20 at step 4 gives 5 taps
        // a side and a deviation of about 1.58.
        const double deviation = (double(blurRadius) + 1.0) / 3.3333 / double(step);
        double sum = 0;
        for (int i = -kernelRadius; i <= kernelRadius; ++i) {
            const double value = std::exp(-double(i * i) / (2.0 * deviation * deviation));
            kernel[size_t(i + kernelRadius)] = float(value);
            sum += value;
        }
        // Scaled to sum to 1, so the blur does not change the coverage deep inside a large shape.
        for (float &value : kernel)
            value = float(double(value) / sum);
    }

    std::vector<float> source(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < w; ++x)
            source[size_t(y) * size_t(w) + size_t(x)] = float(line[x]) / 255.0f;
    }
    // Rows, then columns; outside the picture is empty. Each output adds its terms in the same
    // order as a plain per-pixel sum, but the loops run along the row so they vectorise.
    const int taps = 2 * kernelRadius + 1;
    std::vector<float> across(source.size(), 0.0f);
    std::vector<float> padded(size_t(w + 2 * kernelRadius), 0.0f);
    for (int y = 0; y < h; ++y) {
        const float *row = source.data() + size_t(y) * size_t(w);
        // Only the middle is overwritten, so the kernelRadius zeros at either end survive from row
        // to row.
        std::copy(row, row + w, padded.begin() + kernelRadius);
        float *out = across.data() + size_t(y) * size_t(w);
        for (int t = 0; t < taps; ++t) {
            const float weight = kernel[size_t(t)];
            const float *in = padded.data() + t;
            for (int x = 0; x < w; ++x)
                out[x] += in[x] * weight;
        }
    }
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    const float alpha = float(colour.alphaF());
    std::vector<float> sums(static_cast<size_t>(w), 0.0f);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Rows beyond the picture are skipped, which equals the zero padding of the first pass.
        const int from = std::max(0, y - kernelRadius);
        const int to = std::min(h - 1, y + kernelRadius);
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (int i = from; i <= to; ++i) {
            const float weight = kernel[size_t(i - y + kernelRadius)];
            const float *in = across.data() + size_t(i) * size_t(w);
            for (int x = 0; x < w; ++x)
                sums[size_t(x)] += in[x] * weight;
        }
        for (int x = 0; x < w; ++x) {
            // The format needs colour channels already multiplied by alpha: full coverage of
            // half-transparent red (alpha 128) is stored as 128, 0, 0, 128.
            const float a = std::clamp(sums[size_t(x)] * alpha, 0.0f, 1.0f);
            line[x] = qRgba(int(std::lround(colour.redF() * a * 255.0f)),
                            int(std::lround(colour.greenF() * a * 255.0f)),
                            int(std::lround(colour.blueF() * a * 255.0f)), int(std::lround(a * 255.0f)));
        }
    }
    return image;
}
