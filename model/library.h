#pragma once

#include "model/clock.h"
#include "model/records.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// The path of the first file directly in a folder (no hidden files, directory order) whose
// complete base name is exactly the name; empty when there is none.
QString findBackgroundFile(const QString &folder, const QString &name);

// The content library on disk: songs, events, templates, backgrounds and media of one folder.
class Library
{
    Q_DECLARE_TR_FUNCTIONS(Library)

public:
    // Absolute path of the library folder (forward slashes, no trailing slash).
    QString root;
    // Linked media: absolute paths of files used where they lie, each listed once.
    QStringList linked;
    // Every readable song and template, keyed by id (the file's base name).
    QHash<QString, SongData> songCache;
    QHash<QString, QVariantMap> templateCache;
    // The "sfondi" object of "sfondi.json": background name (or special key) to its meta map.
    QVariantMap backgroundMeta;

    // Safe JSON files: per path, the modification time seen at the last read or write;
    // a null time marks a file a newer version wrote (read-only).
    QHash<QString, QDateTime> readTimes;
    // JSON of writes that failed, kept for the retry.
    QMap<QString, QJsonObject> failedWrites;
    std::function<void(const QString &path, const QString &error)> onWriteFailed;
    std::function<void(const QString &path)> onWriteCleared;
    std::function<void(const QString &path)> onWriteRefused;
    // Newest JSON handed over per path, written by flushDeferred.
    QMap<QString, QJsonObject> deferredWrites;
    std::function<void()> onDeferredWrite;
    // Time-limited existence test for linked media; the plain file test when unset.
    std::function<bool(const QString &path)> linkedExists;
    // Local date and time for stamps and the trash cut-off; the system clock when unset.
    Clock clock;
    // Plain-text song parser for the first-run seed; the parser lives above the model, so the
    // owner installs it before open. Without it a new library gets no sample songs.
    std::function<Song(const QString &text)> parseSongText;

    // Opening, the folder layout and the documents of the library.
    bool open(const QString &path);
    QStringList eventIds() const;
    QList<const SongData *> songs() const;
    const SongData *song(const QString &id) const;
    QString uniqueId(const QString &title, const QString &folder) const;
    QString saveSong(SongData song, bool deferred);
    bool saveEvent(const EventData &event, bool deferred);
    EventData loadEvent(const QString &id);
    bool removeSong(const QString &id);
    bool removeEvent(const QString &id);
    QStringList templateIds() const;
    QVariantMap templ(const QString &id) const;
    QString saveTemplate(QString id, QVariantMap templateMap);
    QString importTemplateAsset(const QString &filePath);
    bool removeTemplate(const QString &id);
    QString backgroundsDir() const;
    QString mediaDir() const;
    QString eventFile(const QString &id) const;

    // Background files and "sfondi.json".
    QString importBackground(const QString &sourceFile);
    bool removeBackground(const QString &name);
    QString renameBackground(const QString &oldName, const QString &newName);
    void setBackgroundMeta(const QString &key, const QVariantMap &map);
    void writeBackgroundMeta();

    // First-run seed and the system templates.
    static void setSeedLanguage(const QString &language);
    static void setSeedDemoDir(const QString &folder);
    void seed();
    void seedNotices(EventData &event, const QVariantMap &names);
    void seedPlaylist(const QVariantMap &names);
    void seedBackgrounds(const QString &demoBackgroundsDir);
    void seedSystemTemplates();
    // The seed's names table for the seed language; empty for Italian.
    static QVariantMap seedNames();
    // A seed template with its name and layer names translated ("template" and "livelli" of
    // the names table) and old "DOPO" texts turned into "{dopo}".
    static QVariantMap localizedTemplate(QVariantMap templ, const QVariantMap &names);
    // Translates element names and upgrades "DOPO", also inside groups; true when anything
    // changed.
    static bool localizeElements(QVariantList &elements, const QVariantMap &elementNames);

    // Safe JSON files.
    bool readJson(const QString &path, const QString &expectedTag, QJsonObject *object);
    bool writeJson(const QString &path, const QJsonObject &object, bool deferred);
    void setWriteObserver(std::function<void(const QString &, const QString &)> failed,
                          std::function<void(const QString &)> cleared);
    bool retryPendingWrite(const QString &path);
    int flushDeferred();
    // Forgets the deferred and failed write of a path whose document must not appear after all.
    void dropPendingWrite(const QString &path);

    // The current local time and its "yyyyMMdd-HHmmss" stamp for moved-aside and trashed files.
    QDateTime now() const;
    QString stamp() const;

    // Media paths: empty, relative to the library folder, or absolute (linked).
    QString mediaFile(const QString &mediaPath) const;
    QString mediaUrl(const QString &mediaPath) const;
    static bool isLinked(const QString &mediaPath);
    bool mediaExists(const QString &mediaPath) const;
    static QString fingerprint(const QString &filePath);

    // The linked media list ("media-collegati.json").
    void loadLinked();
    void saveLinked();
    void addLinked(const QString &path);
    void removeLinked(const QString &path);
    void replaceLinked(const QString &oldPath, const QString &newPath);

    // The dated trash ("cestino").
    bool moveToTrash(const QString &filePath, const QString &trashPath);
    bool removeMedia(const QString &mediaPath);
    qint64 trashSize() const;
    int purgeTrash(int days);
    int emptyTrash();

    // Song and event documents (JSON codecs).
    static QJsonObject songToJson(const SongData &song);
    static SongData songFromJson(const QJsonObject &object);
    static QJsonObject eventToJson(const EventData &event);
    static EventData eventFromJson(const QJsonObject &object);
};
