#pragma once

// A small ZIP writer for tests: archives written byte by byte, including the broken and the
// merely declared ones a reader has to refuse. Needs zlib (linked by the importers library).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>
#include <zlib.h>

namespace TestZip {

struct Entry
{
    QString name;
    QByteArray data; // the content, uncompressed
    quint16 method = 0; // 0 stored, 8 raw deflate; others store data as is
    std::optional<QByteArray> body; // written after the local header instead of data
    std::optional<quint32> compressed; // declared sizes and offset in the central record,
    std::optional<quint32> uncompressed; // when they must differ from what was written
    std::optional<quint32> offset;
    bool descriptor = false; // sizes zero in the local header, a data descriptor after
    QByteArray localExtra;
    QByteArray centralExtra;
    QByteArray comment;
};

inline QByteArray deflateRaw(const QByteArray &data, int level = Z_BEST_COMPRESSION)
{
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

inline Entry stored(const QString &name, const QByteArray &data)
{
    Entry e;
    e.name = name;
    e.data = data;
    return e;
}

inline Entry deflated(const QString &name, const QByteArray &data)
{
    Entry e = stored(name, data);
    e.method = 8;
    return e;
}

// An entry whose central record declares sizes that no data backs.
inline Entry declared(const QString &name, quint32 size)
{
    Entry e = stored(name, QByteArray());
    e.compressed = size;
    e.uncompressed = size;
    return e;
}

inline void put16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

inline void put32(QByteArray &out, quint32 v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

inline void set32(QByteArray &bytes, qsizetype at, quint32 v)
{
    QByteArray four;
    put32(four, v);
    bytes.replace(at, 4, four);
}

// Where the end record of an archive with that comment length starts.
inline qsizetype endRecordAt(const QByteArray &archive, qsizetype commentLength = 0)
{
    return archive.size() - 22 - commentLength;
}

// The whole archive: local headers with their data, the central directory, the end record.
// `lead` bytes come before the first entry (they shift every offset).
inline QByteArray archive(const QList<Entry> &entries, const QByteArray &comment = QByteArray(),
                          const QByteArray &lead = QByteArray())
{
    QByteArray out = lead;
    QByteArray directory;
    for (const Entry &e : entries) {
        const QByteArray name = e.name.toUtf8();
        const QByteArray body = e.body ? *e.body : (e.method == 8 ? deflateRaw(e.data) : e.data);
        const quint32 crc = quint32(
            crc32(0, reinterpret_cast<const Bytef *>(e.data.constData()), uInt(e.data.size())));
        const quint32 offset = quint32(out.size());
        const quint16 flags = quint16((e.descriptor ? 0x0008 : 0) | 0x0800);

        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, flags);
        put16(out, e.method);
        put32(out, 0); // time and date
        put32(out, e.descriptor ? 0 : crc);
        put32(out, e.descriptor ? 0 : quint32(body.size()));
        put32(out, e.descriptor ? 0 : quint32(e.data.size()));
        put16(out, quint32(name.size()));
        put16(out, quint32(e.localExtra.size()));
        out += name + e.localExtra + body;
        if (e.descriptor) {
            put32(out, 0x08074b50);
            put32(out, crc);
            put32(out, quint32(body.size()));
            put32(out, quint32(e.data.size()));
        }

        put32(directory, 0x02014b50);
        put16(directory, 20);
        put16(directory, 20);
        put16(directory, flags);
        put16(directory, e.method);
        put32(directory, 0);
        put32(directory, crc);
        put32(directory, e.compressed.value_or(quint32(body.size())));
        put32(directory, e.uncompressed.value_or(quint32(e.data.size())));
        put16(directory, quint32(name.size()));
        put16(directory, quint32(e.centralExtra.size()));
        put16(directory, quint32(e.comment.size()));
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, e.offset.value_or(offset));
        directory += name + e.centralExtra + e.comment;
    }
    const quint32 directoryOffset = quint32(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint32(entries.size()));
    put16(out, quint32(entries.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryOffset);
    put16(out, quint32(comment.size()));
    out += comment;
    return out;
}

// An OOXML-like package of deflated parts, from (path, text) pairs.
inline QByteArray package(const QList<QPair<QString, QByteArray>> &parts)
{
    QList<Entry> entries;
    for (const auto &p : parts)
        entries << deflated(p.first, p.second);
    return archive(entries);
}

} // namespace TestZip
