/*
 * Decodes protocol-buffer bytes without a schema and turns one cue into a ProSlide. Reader steps
 * through a message field by field; all and first collect payloads by number, and nesting calls of
 * first goes down one message level per call. readCue follows such paths to the names and the RTF,
 * which rtfToText makes plain, while firstMediaFile ignores the fields and searches the raw bytes.
 * Payloads are views, so the caller's buffer must outlive them.
 */
#include "importers/propresenterwire.h"

#include "importers/propresenter.h"

#include <QUrl>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace ProPresenter {

// Seven bits per byte, lowest group first; a set high bit announces another byte. The bytes AC 02
// give 0x2C + (2 << 7) = 300. When the data ends inside a number the result is false and pos has
// already moved.
bool Reader::varint(quint64 &value)
{
    value = 0;
    for (int k = 0; k < 10; ++k) {
        if (pos >= data.size())
            return false;
        const quint8 byte = quint8(data[pos]);
        ++pos;
        if (k == 9) {
            // The tenth byte has room for bit 63 only.
            value |= quint64(byte & 0x01) << 63;
            return (byte & 0x80) == 0;
        }
        value |= quint64(byte & 0x7f) << (7 * k);
        if ((byte & 0x80) == 0)
            return true;
    }
    return false;
}

// False means either the end of the data or damage; ok tells the two apart.
bool Reader::next(Field &field)
{
    if (!ok || pos >= data.size())
        return false;
    field = Field();
    quint64 key = 0;
    if (!varint(key)) {
        ok = false;
        return false;
    }
    // The low three bits are the wire type, the rest the number: key 0x52 (82) is field 10 of type
    // 2.
    field.number = quint32(key >> 3);
    field.wireType = quint32(key & 0x07);
    const quint64 remaining = quint64(data.size() - pos);
    switch (field.wireType) {
    case 0:
        if (varint(field.varint))
            return true;
        break;
    case 1:
        if (remaining >= 8) {
            // The highest byte goes in first, so the byte at pos ends up lowest whatever the
            // machine's byte order.
            for (int i = 7; i >= 0; --i)
                field.fixed64 = (field.fixed64 << 8) | quint8(data[pos + i]);
            pos += 8;
            return true;
        }
        break;
    case 2: {
        quint64 length = 0;
        if (!varint(length))
            break;
        // Unsigned, so a length of 2^63 or more cannot wrap into a small one.
        if (length > quint64(data.size() - pos))
            break;
        // The length was compared with what is left after its own varint, so the slice stays
        // inside data.
        field.bytes = data.sliced(pos, qsizetype(length));
        pos += qint64(length);
        return true;
    }
    // A 32-bit value is stepped over without being kept; the field is still reported.
    case 5:
        if (remaining >= 4) {
            pos += 4;
            return true;
        }
        break;
    default:
        break;
    }
    ok = false;
    return false;
}

// On damage the payloads found so far are still returned.
QList<QByteArrayView> all(QByteArrayView message, quint32 number)
{
    QList<QByteArrayView> out;
    Reader reader{message};
    Field field;
    while (reader.next(field)) {
        if (field.number == number && field.wireType == 2)
            out.append(field.bytes);
    }
    return out;
}

// The empty result is itself a valid empty message, so nested calls need no check between levels.
QByteArrayView first(QByteArrayView message, quint32 number)
{
    Reader reader{message};
    Field field;
    while (reader.next(field)) {
        if (field.number == number && field.wireType == 2)
            return field.bytes;
    }
    return {};
}

namespace {

// The position key of a text element's graphic; 0.0 when any step is absent.
double positionKey(QByteArrayView graphic)
{
    Reader reader{first(first(graphic, 3), 1)};
    Field field;
    while (reader.next(field)) {
        if (field.number == 2 && field.wireType == 1)
            return std::bit_cast<double>(field.fixed64);
    }
    return 0.0;
}

// Ascending; a NaN key from a damaged document sorts last, so the order stays a strict weak one.
bool keyBefore(double a, double b)
{
    const bool nanA = std::isnan(a);
    const bool nanB = std::isnan(b);
    // A number comes before NaN, and two NaN keys count as equal.
    if (nanA || nanB)
        return !nanA && nanB;
    return a < b;
}

} // namespace

ProSlide readCue(QByteArrayView cue)
{
    ProSlide slide;
    slide.uuid = text(first(first(cue, 1), 1));
    slide.name = text(first(cue, 2));
    slide.mediaPath = firstMediaFile(cue);

    for (const QByteArrayView action : all(cue, 10)) {
        // The cue's own name wins; otherwise the first action with a non-empty one supplies it.
        if (slide.name.isEmpty())
            slide.name = text(first(first(action, 3), 2));
        const QByteArrayView content = first(first(first(action, 23), 2), 1);
        if (content.isEmpty())
            continue;
        QList<std::pair<double, QString>> elements;
        for (const QByteArrayView element : all(content, 1)) {
            const QByteArrayView graphic = first(element, 1);
            const QByteArrayView rtf = first(first(graphic, 13), 5);
            const QString plain = rtfToText(rtf.toByteArray()).trimmed();
            if (plain.isEmpty())
                continue;
            elements.append({positionKey(graphic), plain});
        }
        // Stable, so elements with equal keys, such as the 0.0 of a missing position, stay in
        // document order.
        std::stable_sort(elements.begin(), elements.end(),
                         [](const auto &a, const auto &b) { return keyBefore(a.first, b.first); });
        // Without this, a later action with blank elements would erase the text already found.
        if (elements.isEmpty())
            continue;
        QStringList texts;
        for (const auto &element : std::as_const(elements))
            texts << element.second;
        // The last action that has text gives the cue's text.
        slide.text = texts.join(QLatin1Char('\n'));
    }
    return slide;
}

QString firstMediaFile(QByteArrayView cue)
{
    static const QStringList ext = {
        QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("heic"),
        QStringLiteral("webp"), QStringLiteral("gif"), QStringLiteral("bmp"),
        QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("m4v"),
    };
    static constexpr QByteArrayView scheme("file://");

    qsizetype from = 0;
    while (from < cue.size()) {
        const qsizetype start = cue.indexOf(scheme, from);
        if (start < 0)
            break;
        qsizetype end = start;
        // The URL ends before the first space or control byte; the unsigned cast keeps bytes from
        // 0x80 up inside it.
        while (end < cue.size() && quint8(cue[end]) >= 0x21)
            ++end;
        const QUrl url(QString::fromUtf8(cue.sliced(start, end - start)), QUrl::TolerantMode);
        const QString path = url.toLocalFile();
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0 && ext.contains(name.mid(dot + 1).toLower()))
            return path;
        from = end;
    }
    return {};
}

} // namespace ProPresenter
