/*
 * Opens a ZIP archive and hands out its members by name. The constructor has readDirectory find
 * the end record near the end of the file and fill entries from the central directory; ok becomes
 * true only if all of it was accepted. fileData then looks up a name, keeps the running total
 * within archiveLimit and leaves the reading to extract, which returns stored bytes as they are
 * and sends deflated ones through inflateRaw. u16 and u32 check no bounds, so their callers test
 * the length first.
 */
#include "importers/zipreader.h"

#include <zlib.h>

namespace {

constexpr quint32 endSignature = 0x06054b50;
constexpr quint32 centralSignature = 0x02014b50;
constexpr quint32 localSignature = 0x04034b50;
constexpr qint64 endRecordSize = 22;
constexpr qint64 centralHeaderSize = 46;
constexpr qint64 localHeaderSize = 30;
// A 32-bit field with this value means that the real one is in a ZIP64 record.
constexpr quint32 zip64Marker = 0xFFFFFFFF;

// Reading byte by byte makes alignment and the machine's byte order irrelevant; at + 1 must lie
// inside bytes.
quint16 u16(const QByteArray &bytes, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + at;
    return quint16(p[0] | (p[1] << 8));
}

quint32 u32(const QByteArray &bytes, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + at;
    // Each byte is widened before its shift, since a top byte of 0x80 or more would overflow a
    // signed int.
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// Raw deflate (no zlib header) in one call into a buffer of its final size; only a stream that
// ends with exactly that many bytes counts.
QByteArray inflateRaw(const QByteArray &packed, qint64 size)
{
    QByteArray out(size, Qt::Uninitialized);
    // Zeroed, so that zlib uses its default allocation functions.
    z_stream stream{};
    // A negative window size selects raw deflate; 15 is the largest window, 32 KiB.
    if (inflateInit2(&stream, -15) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    // The narrowing loses nothing: extract has held both sizes to entryLimit.
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(size);
    const int status = inflate(&stream, Z_FINISH);
    const qint64 produced = qint64(stream.total_out);
    inflateEnd(&stream);
    // Too much data does not reach the stream's end in this buffer, and too little leaves produced
    // short; both are refused.
    if (status != Z_STREAM_END || produced != size)
        return {};
    return out;
}

} // namespace

ZipReader::ZipReader(const QString &path) : file(path)
{
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("file non leggibile");
        return;
    }
    ok = readDirectory();
}

// Entries read before a refusal stay in the table, but ok remains false and fileData returns
// nothing from them.
bool ZipReader::readDirectory()
{
    const auto refuse = [this](const QString &text) {
        error = text;
        return false;
    };
    const QString notZip = QStringLiteral("non è uno zip");

    const qint64 size = file.size();
    // The end record may be followed by a comment of up to 65535 bytes, hence 65535 + 22 = 65557.
    const qint64 tail = qMin(size, tailLimit);
    if (tail < endRecordSize || !file.seek(size - tail))
        return refuse(notZip);
    const QByteArray end = file.read(tail);
    if (end.size() < endRecordSize)
        return refuse(notZip);

    // Starts at the last place where a whole record fits and goes backwards, so the signature
    // nearest the end wins.
    qint64 at = end.size() - endRecordSize;
    while (at >= 0 && u32(end, at) != endSignature)
        --at;
    if (at < 0)
        return refuse(notZip);

    const quint16 count = u16(end, at + 10);
    const quint32 directorySize = u32(end, at + 12);
    const quint32 directoryOffset = u32(end, at + 16);
    // Added in 64 bits, so that offset plus size cannot wrap around and pass the test.
    if (directoryOffset == zip64Marker || qint64(directoryOffset) + directorySize > size
        || !file.seek(directoryOffset))
        return refuse(QStringLiteral("zip non leggibile (o ZIP64)"));
    const QByteArray directory = file.read(directorySize);

    qint64 total = 0;
    qint64 pos = 0;
    for (int i = 0; i < count; ++i) {
        const QString broken = QStringLiteral("directory dello zip rovinata");
        if (pos + centralHeaderSize > directory.size() || u32(directory, pos) != centralSignature)
            return refuse(broken);
        Entry entry;
        entry.method = u16(directory, pos + 10);
        entry.compressed = u32(directory, pos + 20);
        entry.uncompressed = u32(directory, pos + 24);
        const quint16 nameLength = u16(directory, pos + 28);
        const quint16 extraLength = u16(directory, pos + 30);
        const quint16 commentLength = u16(directory, pos + 32);
        entry.offset = u32(directory, pos + 42);
        // The extra field and comment are not read, just stepped over; if they run past the
        // directory, the next round's check refuses it.
        if (pos + centralHeaderSize + nameLength > directory.size())
            return refuse(broken);
        const QString name
            = QString::fromUtf8(directory.constData() + pos + centralHeaderSize, nameLength);
        if (entry.uncompressed == zip64Marker || entry.compressed == zip64Marker
            || entry.offset == zip64Marker)
            return refuse(QStringLiteral("zip64 non supportato: %1").arg(name));
        if (entry.uncompressed > entryLimit)
            return refuse(QStringLiteral("file troppo grande dentro lo zip: %1").arg(name));
        // A repeated name replaces the earlier entry, although total counts both.
        entries.insert(name, entry);
        total += entry.uncompressed;
        pos += centralHeaderSize + nameLength + extraLength + commentLength;
    }
    if (total > archiveLimit)
        return refuse(QStringLiteral("contenuto dello zip troppo grande"));
    return true;
}

QByteArray ZipReader::fileData(const QString &name)
{
    if (!ok)
        return {};
    const auto found = entries.constFind(name);
    if (found == entries.constEnd())
        return {};
    const Entry entry = *found;
    const bool counted = m_counted.contains(name);
    // An entry read again was counted the first time: re-reading shared pictures and parts
    // must not use up the archive's total.
    if (!counted && extracted + entry.uncompressed > archiveLimit)
        return {};
    QByteArray data = extract(entry);
    // An entry that could not be read is not counted, so a failure uses up nothing of the total.
    if (data.isEmpty())
        return {};
    if (!counted) {
        m_counted.insert(name);
        extracted += data.size();
    }
    return data;
}

QByteArray ZipReader::extract(const Entry &entry)
{
    // The compressed size is tested here for the first time; readDirectory limits the uncompressed
    // one.
    if (entry.uncompressed > entryLimit || entry.compressed > entryLimit)
        return {};
    // A small file that inflates to a huge one is a bomb, not a presentation part.
    if (entry.method == 8 && entry.uncompressed > ratioFloor
        && qint64(entry.uncompressed) > ratioLimit * entry.compressed)
        return {};
    if (entry.uncompressed == 0 || (entry.method != 0 && entry.method != 8))
        return {};
    // Stored data is not packed, so two different sizes contradict each other.
    if (entry.method == 0 && entry.compressed != entry.uncompressed)
        return {};

    if (!file.seek(entry.offset))
        return {};
    const QByteArray header = file.read(localHeaderSize);
    if (header.size() < localHeaderSize || u32(header, 0) != localSignature)
        return {};
    // The name and extra lengths come from the local header, because its extra field may differ in
    // length from the directory's.
    const qint64 start = qint64(entry.offset) + localHeaderSize + u16(header, 26) + u16(header, 28);
    // Data the file cannot hold is refused before a buffer is sized from it.
    if (start + entry.compressed > file.size() || !file.seek(start))
        return {};
    const QByteArray packed = file.read(entry.compressed);
    // A short read would give inflateRaw, or the caller, a truncated entry.
    if (packed.size() != qint64(entry.compressed))
        return {};
    if (entry.method == 0)
        return packed;
    return inflateRaw(packed, entry.uncompressed);
}
