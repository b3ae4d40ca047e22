#pragma once

#include "model/clock.h"
#include "model/jsonfiles.h"
#include "model/libraryseed.h"
#include "model/records.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <utility>

// The path of the first file directly in a folder (no hidden files, directory order) whose
// complete base name is exactly the name; empty when there is none.
QString findBackgroundFile(const QString &folder, const QString &name);

// Files and folders newest first, those of equal modification time by name. Each time is read
// once, as the file system keeps it: the toolkit gives it only in local time, and converting it
// in every comparison costs a folder of thousands of entries far more than listing it.
QFileInfoList newestFirst(const QFileInfoList &entries);

// The content library on disk: songs, events, templates, backgrounds and media of one folder.
// Songs and templates are read once by open() and kept; events are read each time. Every JSON
// document goes through the safe JSON files, which the library owns.
class Library
{
public:
    // The seed language and demo folder of this run; the shell sets them before the first
    // library is made, and every library made afterwards seeds with them.
    static void setSeedLanguage(const QString &language);
    static void setSeedDemoDir(const QString &folder);

    Library();
    // A library on a folder, not read yet; open() reads it.
    explicit Library(const QString &root);

    // Absolute path of the library folder (forward slashes, no trailing slash).
    QString root() const { return m_root; }
    // Local date and time for stamps and the trash cut-off.
    void setClock(Clock clock);
    // Time-limited existence test for linked media; the plain file test when unset.
    void setLinkedExists(std::function<bool(const QString &path)> exists);
    // What open() gives an empty folder and every library's system templates.
    void setSeed(LibrarySeed seed);
    const LibrarySeed &seed() const { return m_seed; }
    // The seed's song parser, which lives above the model: installed by the owner before open.
    void setSongParser(LibrarySeed::SongParser parser);

    // Opening, the folder layout and the documents of the library.
    bool open(const QString &path);
    // Newest first; an event whose write is under way is the newest.
    QStringList eventIds() const;
    // Id and stored name ("nome", the id when there is none) of every event, in eventIds()
    // order; read straight from the files, so a listing never moves a damaged file aside.
    QList<std::pair<QString, QString>> eventNames() const;
    // An event's file as it is stored, or as its write under way leaves it; empty when it
    // cannot be read.
    QByteArray eventBytes(const QString &id) const;
    QList<const SongData *> songs() const;
    // Changes whenever songs() gives another list (a song saved or removed, another collation
    // locale); never 0.
    quint64 songsSerial() const;
    const SongData *song(const QString &id) const;
    QString uniqueId(const QString &title, const QString &folder) const;
    QString saveSong(SongData song, bool deferred);
    // As saveSong, with the write's disk work on the files' worker thread (handOffJson): kept
    // here at once, on the disk a moment later, and the caller never waits for the disk.
    // *written, when given, gets the document written.
    QString handOffSong(SongData song, QJsonObject *written = nullptr);
    bool saveEvent(const EventData &event, bool deferred);
    // The event as last saved: from its file, or from its write still waiting for a retry.
    EventData loadEvent(const QString &id);
    bool removeSong(const QString &id);
    bool removeEvent(const QString &id);
    QStringList templateIds() const;
    // A template with its pictures as URLs and its id; storedTemplate() is the map as its file
    // holds it. Both are empty for an unknown id.
    QVariantMap templ(const QString &id) const;
    QVariantMap storedTemplate(const QString &id) const { return m_templates.value(id); }
    // An empty id makes a new template, which exists only once its file is written; an existing
    // one whose write fails is kept and retried. Returns the id, or empty when nothing was kept.
    QString saveTemplate(QString id, QVariantMap templateMap);
    QString importTemplateAsset(const QString &filePath);
    bool removeTemplate(const QString &id);
    // True for the one slide template left (a template without "uso" is one): it is never
    // removed.
    bool isLastSlideTemplate(const QString &id) const;
    QString backgroundsDir() const;
    QString mediaDir() const;
    QString eventFile(const QString &id) const;

    // Background files and "sfondi.json": background name (or special key) to its meta map.
    const QVariantMap &backgroundMeta() const { return m_backgroundMeta; }
    QString importBackground(const QString &sourceFile);
    // The same into a given backgrounds folder, touching nothing but the files there, so that a
    // worker may run it: a file identical to one already there gives that one's key, any other
    // is copied in pieces beside the others (hidden, ".copia-….part") and renamed into place
    // when whole. step goes to FileCopy::copy; a copy it stops, or one that fails (*copyFailed,
    // when given, is then set), leaves nothing behind.
    static QString storeBackground(const QString &folder, const QString &sourceFile,
                                   const std::function<bool(qint64 copied)> &step = {},
                                   bool *copyFailed = nullptr);
    // Removes the partial copies a crash or a kill left in a backgrounds folder; only while no
    // copy into it runs.
    static void removeBackgroundLeftovers(const QString &folder);
    bool removeBackground(const QString &name);
    QString renameBackground(const QString &oldName, const QString &newName);
    void setBackgroundMeta(const QString &key, const QVariantMap &map);
    // Copies the demo background loops into an empty backgrounds folder. True when they were
    // copied: false without a demo folder, with a used backgrounds folder or when a copy failed.
    bool seedBackgrounds(const QString &demoBackgroundsDir);

    // Safe JSON files: the library's names for what its JsonFiles do.
    bool readJson(const QString &path, const QString &expectedTag, QJsonObject *object)
    {
        return m_files.read(path, expectedTag, object);
    }
    bool writeJson(const QString &path, const QJsonObject &object, bool deferred)
    {
        return m_files.write(path, object, deferred);
    }
    void setWriteObserver(JsonFiles::FailedCallback failed, JsonFiles::PathCallback cleared)
    {
        m_files.setWriteObserver(std::move(failed), std::move(cleared));
    }
    void setOnWriteRefused(JsonFiles::PathCallback refused)
    {
        m_files.setOnWriteRefused(std::move(refused));
    }
    void setOnDeferredWrite(std::function<void()> deferred)
    {
        m_files.setOnDeferredWrite(std::move(deferred));
    }
    // The write's disk work on the files' worker thread (see JsonFiles::handOffWrite).
    bool handOffJson(const QString &path, const QJsonObject &object)
    {
        return m_files.handOffWrite(path, object);
    }
    int handOffDeferred() { return m_files.handOffDeferred(); }
    bool retryPendingWrite(const QString &path) { return m_files.retry(path); }
    // A stored document rewritten on another thread through the safe JSON files (see JsonFiles).
    std::shared_ptr<JsonFiles::Handoff> handOffRewrite(const QString &path,
                                                       JsonFiles::Rewrite rewrite)
    {
        return m_files.handOff(path, std::move(rewrite));
    }
    // The event's whole write, made and synced on another thread: its JSON is built there too.
    std::shared_ptr<JsonFiles::Handoff> handOffEventWrite(const EventData &event);
    int settleRewrite(const std::shared_ptr<JsonFiles::Handoff> &handoff)
    {
        return m_files.settle(handoff);
    }
    int flushDeferred() { return m_files.flush(); }
    // Forgets the deferred and failed write of a path whose document must not appear after all.
    void dropPendingWrite(const QString &path) { m_files.drop(path); }
    const JsonFiles &files() const { return m_files; }

    // The current local time and its "yyyyMMdd-HHmmss" stamp for moved-aside and trashed files.
    QDateTime now() const;
    QString stamp() const { return m_files.stamp(); }

    // Media paths: empty, relative to the library folder, or absolute (linked).
    QString mediaFile(const QString &mediaPath) const;
    QString mediaUrl(const QString &mediaPath) const;
    static bool isLinked(const QString &mediaPath);
    bool mediaExists(const QString &mediaPath) const;
    static QString fingerprint(const QString &filePath);

    // The linked media list ("media-collegati.json"): absolute paths of files used where they
    // lie, each listed once.
    const QStringList &linked() const { return m_linked; }
    void loadLinked();
    void addLinked(const QString &path);
    // As addLinked of each path in turn (the last ends up first), with one write.
    void addLinked(const QStringList &paths);
    void removeLinked(const QString &path);
    void replaceLinked(const QString &oldPath, const QString &newPath);
    // While one lives, the linked list changes in memory only; the list file is written once,
    // when the last batch ends and something changed. Thousands of links then cost one write
    // instead of one write each.
    class LinkedBatch
    {
    public:
        explicit LinkedBatch(Library &library);
        ~LinkedBatch();
        LinkedBatch(const LinkedBatch &) = delete;
        LinkedBatch &operator=(const LinkedBatch &) = delete;

    private:
        Library &m_library;
    };

    // The dated trash ("cestino").
    bool moveToTrash(const QString &filePath, const QString &trashPath);
    bool removeMedia(const QString &mediaPath);
    qint64 trashSize() const;
    int purgeTrash(int days);
    int emptyTrash();

private:
    // Ids and slide ids given, the song written by write and kept; empty when write refused it.
    QString storeSong(SongData song,
                      const std::function<bool(const QString &path, const QJsonObject &json)> &write);
    void saveLinked();
    void writeBackgroundMeta();

    QString m_root;
    QStringList m_linked;
    // Open linked batches, and whether the list changed since the file was last written.
    int m_linkedBatches = 0;
    bool m_linkedUnsaved = false;
    // Every readable song and template, keyed by id (the file's base name); a template as its
    // file holds it.
    QHash<QString, SongData> m_songs;
    // songs() in order; every change of m_songs (which may move its values) clears it.
    struct SongOrder
    {
        QList<const SongData *> songs;
        QLocale locale;
        quint64 serial = 0; // 0 until sorted
    };
    const SongOrder &songOrder() const;
    mutable SongOrder m_songOrder;
    QHash<QString, QVariantMap> m_templates;
    QVariantMap m_backgroundMeta;
    JsonFiles m_files;
    std::function<bool(const QString &path)> m_linkedExists;
    Clock m_clock;
    LibrarySeed m_seed;
};
