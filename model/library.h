#pragma once

#include "model/records.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// The content library on disk: songs, events, templates, backgrounds and media of one folder.
class Library
{
    Q_DECLARE_TR_FUNCTIONS(Library)

public:
    // Absolute path of the library folder (forward slashes, no trailing slash).
    QString root;
    // Linked media: absolute paths of files used where they lie, each listed once.
    QStringList linked;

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
    std::function<QDateTime()> clock;

    // Safe JSON files.
    bool readJson(const QString &path, const QString &expectedTag, QJsonObject *object);
    bool writeJson(const QString &path, const QJsonObject &object, bool deferred);
    void setWriteObserver(std::function<void(const QString &, const QString &)> failed,
                          std::function<void(const QString &)> cleared);
    bool retryPendingWrite(const QString &path);
    int flushDeferred();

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
