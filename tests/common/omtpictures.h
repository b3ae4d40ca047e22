#pragma once

#include <QImage>

#include <array>

// The pictures that the network video probe hands to its sender, shared with the test that
// checks what the stand-in library received.
namespace OmtPictures {

// A premultiplied picture whose rows are longer than its pixels, padding filled with 0xEE.
constexpr int paddedWidth = 3;
constexpr int paddedHeight = 2;
constexpr int paddedRowBytes = paddedWidth * 4 + 8;

// Red, green, blue and alpha of one pixel, colour already multiplied by alpha.
inline std::array<uchar, 4> paddedPixel(int x, int y)
{
    return {uchar(10 + 30 * x + 5 * y), uchar(100 + 20 * x + 40 * y), uchar(50 + x + 70 * y),
            uchar(200)};
}

inline QImage padded()
{
    auto *bytes = new uchar[paddedRowBytes * paddedHeight];
    std::fill(bytes, bytes + paddedRowBytes * paddedHeight, uchar(0xEE));
    for (int y = 0; y < paddedHeight; ++y) {
        for (int x = 0; x < paddedWidth; ++x) {
            const auto pixel = paddedPixel(x, y);
            std::copy(pixel.begin(), pixel.end(), bytes + y * paddedRowBytes + x * 4);
        }
    }
    return QImage(
        bytes, paddedWidth, paddedHeight, paddedRowBytes, QImage::Format_RGBA8888_Premultiplied,
        [](void *data) { delete[] static_cast<uchar *>(data); }, bytes);
}

// A 32-bit RGB picture whose unused top byte is zero: it must still go out opaque.
constexpr QRgb rgb32Pixel = 0x00AABBCC;

inline QImage rgb32()
{
    QImage image(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(row, row + image.width(), rgb32Pixel);
    }
    return image;
}

// Opaque fills, as the off-screen view hands them over.
inline QImage filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace OmtPictures
