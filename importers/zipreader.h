#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>

// Read-only access to a single-disk ZIP archive of stored and deflated entries, enough for
// OOXML packages. The directory is read once by the constructor; every size is checked against
// the bounds below before anything is allocated. Users read the members directly.
// Used from one thread at a time.
class ZipReader
{
public:
    struct Entry
    {
        quint16 method = 0; // 0 stored, 8 deflate; others are kept but never read
        quint32 compressed = 0;
        quint32 uncompressed = 0;
        quint32 offset = 0; // of the local header, from the start of the file
    };

    static constexpr qint64 tailLimit = 65557; // end record + largest comment
    static constexpr qint64 entryLimit = 209715200; // 200 MiB
    static constexpr qint64 archiveLimit = 1073741824; // 1 GiB
    // A deflated entry above this size must not inflate more than ratioLimit times.
    static constexpr qint64 ratioFloor = 1048576;
    static constexpr qint64 ratioLimit = 200;

    explicit ZipReader(const QString &path);
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    bool readDirectory();
    // The entry's bytes; empty when the archive was refused or the entry is missing, too large,
    // damaged, of another method or empty.
    QByteArray fileData(const QString &name);

    QFile file;
    QHash<QString, Entry> entries;
    qint64 extracted = 0; // bytes handed out, each entry counted once
    bool ok = false;
    QString error;

private:
    QByteArray extract(const Entry &entry);

    QSet<QString> m_counted;
};
