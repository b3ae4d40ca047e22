#pragma once

#include "importers/propresenter.h"
#include "media/outsidefile.h"
#include "model/song.h"
#include "show/workerhandover.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QObject;

// Song files (text, OpenLyrics, ProPresenter) looked at, read whole and parsed on a thread of their
// own. A busy machine that is slow to give that thread its turn never gets a local file refused,
// and a volume that stops answering is given up there, after the reader's own time-out, never on
// the window's thread. A batch done within the caller's brief wait comes back to the caller; a
// longer one through its completion on the owner's thread, batches in the order they were started.
class SongFileReads
{
public:
    // One file of a batch, in its order.
    struct File
    {
        QString path;
        // What the file is, or why it was not read: Regular once read whole.
        OutsideFile::Status status;
        // Whether its name is of a song format: only those are read.
        bool songFormat = false;
        // What it holds: the song, titled after the file when it names none, and its source.
        Song song;
        QString source;
        // What the format's reader said of a damaged document.
        QString readerError;
        // A text file whose bytes are no text: refused, nothing of it read.
        bool notText = false;
        // A ProPresenter document without lyrics: its slides.
        QList<ProPresenter::Slide> cues;
    };
    using Completion = std::function<void(const QList<File> &files)>;

    // owner guards the completions: once it is gone they do nothing.
    explicit SongFileReads(QObject *owner);
    ~SongFileReads();
    SongFileReads(const SongFileReads &) = delete;
    SongFileReads &operator=(const SongFileReads &) = delete;

    // Looks at each path and reads the song files of at most maxBytes. True when the batch was done
    // within waitMs of the call and completion has run; else it runs on the owner's thread once
    // this batch and every earlier one have ended.
    bool read(const QStringList &paths, qint64 maxBytes, int waitMs, Completion completion);
    bool reading() const { return !m_batches.isEmpty(); }

    static bool isSongFormat(const QString &path);
    // A file of a song format as its reader understands the bytes.
    static File parsed(const QString &path, const QByteArray &bytes);

private:
    struct Batch;
    // Hands over, in order, the batches that have ended.
    void drain();

    WorkerHandover m_handover;
    QList<std::shared_ptr<Batch>> m_batches;
};
