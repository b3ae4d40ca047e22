#pragma once

// A small protocol-buffer writer for tests: fields are byte strings that a test concatenates into
// messages, so any document (well-formed or broken on purpose) can be written by hand.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <bit>

namespace Proto {

// Base-128 varint.
inline QByteArray varint(quint64 value)
{
    QByteArray out;
    do {
        quint8 byte = quint8(value & 0x7f);
        value >>= 7;
        if (value)
            byte |= 0x80;
        out.append(char(byte));
    } while (value);
    return out;
}

inline QByteArray key(quint32 number, quint32 wireType)
{
    return varint((quint64(number) << 3) | wireType);
}

// Wire type 0.
inline QByteArray integer(quint32 number, quint64 value)
{
    return key(number, 0) + varint(value);
}

// Wire type 2: the length, then the payload.
inline QByteArray bytes(quint32 number, const QByteArray &payload)
{
    return key(number, 2) + varint(quint64(payload.size())) + payload;
}

inline QByteArray text(quint32 number, const QString &value)
{
    return bytes(number, value.toUtf8());
}

// A nested message made of the given fields.
inline QByteArray message(quint32 number, const QList<QByteArray> &fields)
{
    QByteArray payload;
    for (const QByteArray &field : fields)
        payload += field;
    return bytes(number, payload);
}

inline QByteArray littleEndian(quint64 value, int size)
{
    QByteArray out;
    for (int i = 0; i < size; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

// Wire type 1.
inline QByteArray fixed64(quint32 number, quint64 value)
{
    return key(number, 1) + littleEndian(value, 8);
}

inline QByteArray fixed64(quint32 number, double value)
{
    return fixed64(number, std::bit_cast<quint64>(value));
}

// Wire type 5.
inline QByteArray fixed32(quint32 number, quint32 value)
{
    return key(number, 5) + littleEndian(value, 4);
}

} // namespace Proto
