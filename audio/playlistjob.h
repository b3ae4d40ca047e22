#pragma once

#include "audio/audiotrack.h"
#include "media/diskscan.h"
#include "media/outsidefile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QXmlStreamReader;

// One import of a playlist file (".m3u", ".m3u8" or the music application's XML library), shared
// by its worker, the watch and the completion. The worker reads and parses the file, hands the
// lists over once under the mutex, then asks whether each path exists; what it writes after the
// watch has given it up is never read.
struct PlaylistJob : DiskScan::State
{
    // Whether one path is there, and whether it may be audio.
    enum class Seen { NotChecked, Found, Missing, NotAudio };

    struct List
    {
        QString name;
        QStringList paths;
        // One per path, in the same order.
        QList<Seen> statuses;
        // One per path, made by the worker so the service's thread only picks them.
        QList<AudioTrack> tracks;
        // Once every path was looked at (picked): the tracks found, and how many were not.
        QList<AudioTrack> kept;
        int left = 0;
        // The files left out because what they hold is text, not audio.
        QStringList notAudio;
    };

    // What a playlist file holds: its lists, and the entries that name no local file.
    struct Parsed
    {
        QList<List> lists;
        int missing = 0;
    };

    // Asked between steps of the reading and parsing: refreshes the heartbeat, false once the
    // job was given up.
    using Alive = std::function<bool()>;

    QString file;
    // "m3u", "m3u8" or "xml".
    QString suffix;
    // The file was read and parsed; set with missing and lists in one step.
    bool read = false;
    // The largest file read.
    qint64 maxBytes = MaxFileBytes;
    // Why the file was not read, when it was refused for what it is or its size.
    OutsideFile::Kind refused = OutsideFile::Kind::Regular;
    int missing = 0;
    QList<List> lists;
    // Every path was looked at and each list's kept tracks are made: a hundred thousand
    // tracks are then not copied one by one on the service's thread.
    bool picked = false;

    // The work of the detached thread.
    void run();

    // One list named after the file; relative lines resolve against the file's folder. An
    // ".m3u8" is UTF-8, an ".m3u" the system's 8-bit encoding.
    static Parsed readM3u(const QByteArray &bytes, bool utf8, const QString &file,
                          const Alive &alive = {});
    // Every list of the library but the master list and the built-in ones, even when empty; a
    // track without a local file counts as missing. Malformed XML gives what came before the
    // fault.
    // Only each track's location is kept, so a large library costs little beyond its bytes.
    static Parsed readMusicLibrary(const QByteArray &bytes, const Alive &alive = {});
    // The local path of a "file:" URL, also when it names the host "localhost" (as the music
    // application writes every location); empty for any other URL.
    static QString localFile(const QString &url);
    // The first bytes of a file are text, so it is no audio: no known audio signature, nothing but
    // printable characters and blanks, valid UTF-8 (the last character may be cut off). Anything
    // else, even no bytes at all, is not known to be text.
    static bool readsAsText(const QByteArray &head);
    // Whether the file's suffix is one of the audio formats the player takes.
    static bool hasAudioSuffix(const QString &path);

    // Large enough for a library of 100,000 tracks; a larger file is refused, never read.
    static constexpr qint64 MaxFileBytes = 128LL * 1048576;
    // How much of a track without an audio suffix is read to tell text from audio.
    static constexpr qint64 HeadBytes = 512;
};

// One value of a property-list XML document, read from the start element it stands on: a map for
// "dict", a list for "array", a bool, a 64-bit integer or else the element's text.
QVariant readPlistValue(QXmlStreamReader &reader);
