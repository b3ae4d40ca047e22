#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Files from outside the library, looked at before anything opens them: what each one is (a
// regular file, readable, its size) is asked on a detached thread, and its bytes are read there
// in bounded pieces. The caller waits for an answer no longer than a linked file's reader would
// (LinkedReader::waitLimitMs), so a pipe, a device or a hung volume never holds the window.
class OutsideFile
{
public:
    enum class Kind {
        Regular,
        Missing,
        // A folder, a pipe, a device or a socket where a file is expected.
        NotAFile,
        Unreadable,
        TooLarge,
        // The volume did not answer in time.
        Stalled,
    };

    struct Status
    {
        Kind kind = Kind::Missing;
        qint64 size = -1;
    };

    // What the path is, asked on the calling thread; for workers that may block.
    static Status statusNow(const QString &path);
    // What each path is, asked on a detached thread; the wait ends when it stops answering.
    static QList<Status> check(const QStringList &paths);
    static Status check(const QString &path);
    // The bytes of a regular file of at most maxBytes, read in pieces on a detached thread. Kind
    // Regular when they are whole; anything else leaves *bytes empty. alive, when given, is asked
    // between pieces: false gives the read up (Unreadable).
    static Status read(const QString &path, qint64 maxBytes, QByteArray *bytes,
                       const std::function<bool()> &alive = {});

    // The largest piece read at once.
    static constexpr qint64 PieceBytes = 1048576;
};
